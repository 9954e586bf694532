/*
 * Moves dialogs to the screen's horizontal centre, keeping their top plus a fixed drop.
 */
#include "frame/ui/placement.h"

#include "platform/types.h"
#include "platform/window.h"

namespace ombra::frame {

// A 1024-pixel screen and a 300-pixel window give (1024 - 300) / 2 = 362.
int CenteredLeft(int screenWidth, int windowWidth) { return (screenWidth - windowWidth) / 2; }

void CenterWindowHorizontally(HWND window) {
  if (window == nullptr) return;
  RECT rect{};
  if (!GetWindowRect(window, &rect)) return;
  const int width = rect.right - rect.left;
  const int height = rect.bottom - rect.top;
  MoveWindow(window, CenteredLeft(GetSystemMetrics(SM_CXSCREEN), width), rect.top + kDialogDrop,
             width, height, FALSE);
}

}  // namespace ombra::frame
