// The viewer's ties to the platform layer: the host's main window (given to
// every plug-in in its HostDataRecord) and the attaching of a plug-in's
// module to the platform (its application object's InitInstance and
// ExitInstance).
#pragma once

#include "platform/handles.h"

namespace ombra::viewer {

// The host's main window (a top-level platform window), made on first use
// and again after the platform was reset.
HWND HostMainWindow();

// Answers false when the library's application refused to start
// (InitInstance answered false), as a system refuses to load such a library.
bool AttachPlatformModule(HINSTANCE instance);
void DetachPlatformModule(HINSTANCE instance);

}  // namespace ombra::viewer
