// wirelamp32's link outlines: the toggle of its menu item and button, their
// enabled and marked tests, and its notification hook.
#pragma once

#include "frame/host/host_api.h"

namespace ombra::wirelamp {

// Switches the outlines of borderless links on or off. The drawing is not
// built yet: answers false and changes nothing.
Bool16 ToggleLinkDisplay(void* clientData);

// Enabled procedure of the item and the button: a front document exists.
Bool16 IsDocOpen(void* clientData);

// Marked procedure of the item: the shown flag (the `state` setting).
Bool16 IsLinkDisplayOn(void* clientData);

// The notification hook of the setup record. The page-drawn handler is not
// built yet: registers nothing and answers true.
Bool16 RegisterLinkDisplayNotifications();

}  // namespace ombra::wirelamp
