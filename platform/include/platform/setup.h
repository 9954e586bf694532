// Control of the platform by its hosts: the viewer and the tests.
//
// All platform state lives in one object. ResetForTest recreates it:
// windows (their class-library objects are detached, not deleted), focus,
// fonts and other graphics objects, device contexts, global memory, the
// clipboard, the scripted user's queues and transcripts, and the screen
// (1024 x 768 pixels at 96 dots per inch). What belongs to loaded modules
// (their registered resources and application objects) and the settings
// folder survive a reset.
#pragma once

#include <string>

#include "platform/api.h"

namespace platform {

PLATFORM_API void ResetForTest();

// The folder where profile files named without a directory live (as the
// system's profile functions keep them in the Windows directory). Unset, it
// is $XDG_CONFIG_HOME/ombra (or ~/.config/ombra). It is created on the
// first write.
PLATFORM_API void SetSettingsFolder(const std::string& path);
PLATFORM_API std::string SettingsFolder();

// The full path a profile file name resolves to: a bare name lives in the
// settings folder, a name with a directory is used as is.
PLATFORM_API std::string ProfilePath(const std::string& fileName);

// The screen: size in pixels (GetSystemMetrics SM_CXSCREEN/SM_CYSCREEN,
// GetDeviceCaps HORZRES/VERTRES) and dots per inch (LOGPIXELSX/LOGPIXELSY).
PLATFORM_API void SetScreenSize(int width, int height);
PLATFORM_API void SetScreenDpi(int dpi);
PLATFORM_API void SetScreenDpi(int dpiX, int dpiY);
PLATFORM_API int ScreenDpi();  // vertical

}  // namespace platform
