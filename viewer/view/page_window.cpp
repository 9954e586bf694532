#include "viewer/view/page_window.h"

#include "platform/window.h"
#include "viewer/core/main_window.h"
#include "viewer/view/page_views.h"

// The viewer runs without page windows while the platform cannot make them.
[[gnu::weak]] HWND CreateWindowEx(DWORD exStyle, const char* className, const char* text,
                                  DWORD style, int x, int y, int width, int height, HWND parent,
                                  HMENU menuOrId, HINSTANCE instance, void* param);
[[gnu::weak]] BOOL DestroyWindow(HWND window);
[[gnu::weak]] BOOL IsWindow(HWND window);

namespace ombra::viewer {

HWND NewPageWindow(const std::string& title) {
  if (&CreateWindowEx == nullptr) return nullptr;
  return CreateWindowEx(0, "OmbraPageView", title.c_str(), WS_CHILD | WS_VISIBLE, 0, 0,
                        kApertureWidth, kApertureHeight, HostMainWindow(), nullptr, nullptr,
                        nullptr);
}

bool IsLiveWindow(HWND window) {
  return window != nullptr && &IsWindow != nullptr && IsWindow(window);
}

void DestroyPageWindow(HWND window) {
  if (IsLiveWindow(window) && &DestroyWindow != nullptr) DestroyWindow(window);
}

}  // namespace ombra::viewer
