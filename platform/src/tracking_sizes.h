// A window's tracking sizes: the smallest and largest size a user can drag
// its frame to. The system's (SM_CXMINTRACK and SM_CYMINTRACK, the screen
// and a frame's width beyond it) come first, then the window's own answer to
// WM_GETMINMAXINFO, which may change any of them. SetWindowPos keeps a
// resizable (WS_THICKFRAME) window within them, the scripted user's frame
// drag any window.
#pragma once

#include "platform/types.h"

namespace platform::internal {

MINMAXINFO TrackingSizes(HWND window);

// The size, each side clamped to the window's tracking sizes (a largest size
// below the smallest counts as the smallest). The window answers
// WM_GETMINMAXINFO on the way, so the caller finds its record again after.
void KeepWithinTrackingSizes(HWND window, int* width, int* height);

}  // namespace platform::internal
