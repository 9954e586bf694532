#include "frame/host/library_state.h"

#include "frame/host/binding.h"

// The tables of this library, indexed by TableId (declared by host_api.h).
ombra::HostTable ombra::gBoundTables[ombra::kTableCount] = {};

namespace ombra::frame {

namespace {
LibraryState gLibrary;
}  // namespace

LibraryState& Library() { return gLibrary; }

void ResetLibraryStateForHandshake() {
  const HWND mainWindow = gLibrary.hostMainWindow;
  const HINSTANCE instance = gLibrary.moduleInstance;
  gLibrary = LibraryState{};
  gLibrary.hostMainWindow = mainWindow;
  gLibrary.moduleInstance = instance;
  for (HostTable& table : gBoundTables) table = nullptr;
}

}  // namespace ombra::frame
