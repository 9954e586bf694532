// hearthway32's command item: like the frame's, but it makes the host's
// "Extensions" menu when the host has none.
#pragma once

#include "frame/host/host_api.h"

namespace ombra::hearthway {

// The M step of hearthway32's registration (kDeliverable.menuItemStep).
Bool16 AddHomeMenuItem();

}  // namespace ombra::hearthway
