#include "viewer/core/core_state.h"

#include <cstdlib>

#include "platform/window.h"

namespace ombra::viewer {

CoreState::~CoreState() {
  // The host's memory still held by nobody, and the host's main window.
  for (auto& [block, size] : blocks) std::free(block);
  if (mainWindow != nullptr && IsWindow(mainWindow)) DestroyWindow(mainWindow);
}

}  // namespace ombra::viewer
