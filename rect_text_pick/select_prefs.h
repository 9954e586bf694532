// lassora32's Preferences: the frame's CMinimalPrefsDlg over the plug-in's
// settings record.
#pragma once

#include "frame/host/host_api.h"

namespace ombra::lassora {

// Runs the Preferences dialog modally inside the focus bracket; answers
// true.
Bool16 RunPrefsDialog(void* clientData);

}  // namespace ombra::lassora
