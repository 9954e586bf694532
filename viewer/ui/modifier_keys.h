// The modifier keys the scripted user holds (AcroView.GetModifierKeys).
// Set with SetModifierKeys (viewer/core/host_settings.h) or the session
// command `modifiers N`; the value stays until it is changed.
#pragma once

#include "frame/host/host_api.h"

namespace ombra::viewer {

Int32 CurrentModifierKeys();

}  // namespace ombra::viewer
