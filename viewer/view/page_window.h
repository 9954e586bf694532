// The platform window behind a page view: the window whose handle is the
// first word of the view's port record, on which plug-ins draw with the
// platform's graphics. It is a child of the host's main window with the
// size of the view's aperture.
#pragma once

#include <string>

#include "platform/handles.h"

namespace ombra::viewer {

// A new page window (null when the platform cannot make it).
HWND NewPageWindow(const std::string& title);
// True while the platform still knows the window (a platform reset drops
// every window).
bool IsLiveWindow(HWND window);
void DestroyPageWindow(HWND window);

}  // namespace ombra::viewer
