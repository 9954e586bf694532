#include "viewer/core/main_window.h"

#include "platform/module.h"
#include "platform/window.h"
#include "viewer/core/core_state.h"
#include "viewer/core/viewer_state.h"

// Until the platform library defines them all, the viewer runs without what
// is missing (no main window, no application objects).
namespace platform {
[[gnu::weak]] bool AttachModule(HINSTANCE module);
[[gnu::weak]] void DetachModule(HINSTANCE module);
}  // namespace platform
[[gnu::weak]] HWND CreateWindowEx(DWORD exStyle, const char* className, const char* text,
                                  DWORD style, int x, int y, int width, int height, HWND parent,
                                  HMENU menuOrId, HINSTANCE instance, void* param);
[[gnu::weak]] BOOL IsWindow(HWND window);

namespace ombra::viewer {

HWND HostMainWindow() {
  if (&CreateWindowEx == nullptr || &IsWindow == nullptr) return nullptr;
  HWND& window = Core().mainWindow;
  // The platform's windows go away when it is reset: make a new one then.
  if (window == nullptr || !IsWindow(window)) {
    window = CreateWindowEx(0, "OmbraViewerFrame", "Acrobat Exchange", WS_OVERLAPPEDWINDOW, 0, 0,
                            1024, 740, nullptr, nullptr, nullptr, nullptr);
  }
  return window;
}

void AttachPlatformModule(HINSTANCE instance) {
  if (&platform::AttachModule != nullptr) platform::AttachModule(instance);
}

void DetachPlatformModule(HINSTANCE instance) {
  if (&platform::DetachModule != nullptr) platform::DetachModule(instance);
}

}  // namespace ombra::viewer
