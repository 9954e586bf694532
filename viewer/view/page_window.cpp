/*
 * Creates, checks and destroys the platform windows behind page views; each window is a visible
 * child of the host's main window, sized to the aperture.
 */
#include "viewer/view/page_window.h"

#include "platform/window.h"
#include "viewer/core/main_window.h"
#include "viewer/view/page_views.h"

namespace ombra::viewer {

HWND NewPageWindow(const std::string& title) {
  return CreateWindowEx(0, "Window", title.c_str(), WS_CHILD | WS_VISIBLE, 0, 0, kApertureWidth,
                        kApertureHeight, HostMainWindow(), nullptr, nullptr, nullptr);
}

bool IsLiveWindow(HWND window) { return window != nullptr && IsWindow(window); }

void DestroyPageWindow(HWND window) {
  // Null or dead windows are skipped, so a window the platform already dropped is never destroyed
  // a second time.
  if (IsLiveWindow(window)) DestroyWindow(window);
}

}  // namespace ombra::viewer
