// Host windows made from platform windows: the records that
// AcroView.NewWindowFromPlatformWindow makes for a plug-in's own window (the
// annotation list's floating window), AcroView.DestroyWindow removes, and
// AcroView.Op200 counts calls on. The records of a plug-in go when it is
// unloaded.
#pragma once

#include <string>
#include <vector>

#include "frame/host/host_api.h"

namespace ombra::viewer {

struct PlatformHostWindow {
  Int32 layer = 0;  // the arguments as the plug-in gave them
  Int32 flags = 0;
  void* reserved = nullptr;
  ExtensionId extension = 0;
  HWND window = nullptr;
  int op200Calls = 0;
};

}  // namespace ombra::viewer

namespace ombra {
// A host window record (HostWindow handle) of a platform window.
struct HostWindowRec {
  viewer::PlatformHostWindow record;
};
}  // namespace ombra

namespace ombra::viewer {

// The live records in the order they were made.
std::vector<PlatformHostWindow> PlatformHostWindows();

// Forgets the records an extension made (its library is being unloaded).
void ForgetHostWindowsOf(ExtensionId extension);

}  // namespace ombra::viewer
