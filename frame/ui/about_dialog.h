// The About dialog (template 1544) of every deliverable.
#pragma once

#include "frame/host/host_api.h"

namespace ombra::frame {

inline constexpr int kAboutDialogId = 1544;
inline constexpr int kAboutPrefsButtonId = 1002;
inline constexpr int kAboutLogoButtonId = 101;

// Runs the About dialog modally inside the focus bracket; answers true.
Bool16 RunAboutDialog(void* clientData);

}  // namespace ombra::frame
