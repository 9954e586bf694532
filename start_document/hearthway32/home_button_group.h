// hearthway32's toolbar presence: its button and a separator of its own
// ("VELK:hearthband"), placed at the end of the toolbar without the
// "endToolsGroup" anchor.
#pragma once

#include "frame/host/host_api.h"

namespace ombra::hearthway {

// The B step of hearthway32's registration (kDeliverable.buttonStep).
Bool16 CreateHomeButtonGroup();

// The toolbar update after a Preferences change of `button`
// (kDeliverable.toolbarUpdate).
Bool16 UpdateHomeButtonGroup();

}  // namespace ombra::hearthway
