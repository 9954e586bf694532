#include "viewer/view/page_window.h"

#include "platform/gdi.h"
#include "platform/window.h"
#include "viewer/core/main_window.h"
#include "viewer/view/page_views.h"

namespace ombra::viewer {

HWND NewPageWindow(const std::string& title) {
  const HWND window = CreateWindowEx(0, "Window", title.c_str(), WS_CHILD | WS_VISIBLE, 0, 0, kApertureWidth,
                                     kApertureHeight, HostMainWindow(), nullptr, nullptr, nullptr);
  // The view's log keeps no more than this of what is drawn on it.
  if (window != nullptr) platform::LimitDrawing(window, kDrawingLogLimit);
  return window;
}

bool IsLiveWindow(HWND window) { return window != nullptr && IsWindow(window); }

void DestroyPageWindow(HWND window) {
  if (IsLiveWindow(window)) DestroyWindow(window);
}

}  // namespace ombra::viewer
