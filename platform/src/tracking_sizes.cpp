/*
 * Builds a window's MINMAXINFO from the live screen size and the system's minimum tracking
 * metrics, lets the window's own WM_GETMINMAXINFO handler change it, and clamps a requested size
 * to the result.
 */
#include "tracking_sizes.h"

#include <algorithm>

#include "internal.h"

namespace platform::internal {

MINMAXINFO TrackingSizes(HWND handle) {
  const LiveState& live = Live();
  MINMAXINFO info{};
  info.ptMaxSize = POINT{live.screenWidth, live.screenHeight};
  info.ptMaxPosition = POINT{0, 0};
  info.ptMinTrackSize = POINT{::GetSystemMetrics(SM_CXMINTRACK), ::GetSystemMetrics(SM_CYMINTRACK)};
  // The largest drag size is the screen plus 12 each way, so an 800x600 screen allows 812x612.
  info.ptMaxTrackSize = POINT{live.screenWidth + 12, live.screenHeight + 12};
  ::SendMessage(handle, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
  return info;
}

void KeepWithinTrackingSizes(HWND handle, int* width, int* height) {
  const MINMAXINFO info = TrackingSizes(handle);
  *width = std::clamp<int>(*width, info.ptMinTrackSize.x, std::max(info.ptMinTrackSize.x, info.ptMaxTrackSize.x));
  *height = std::clamp<int>(*height, info.ptMinTrackSize.y, std::max(info.ptMinTrackSize.y, info.ptMaxTrackSize.y));
}

}  // namespace platform::internal
