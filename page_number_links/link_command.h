// threadly32's link command: page numbers in the selected text become
// links to the numbered pages.
#pragma once

#include "frame/host/host_api.h"

namespace ombra::threadly {

// The command of the menu item (and of the button without the Preferences
// modifier). The scans are not built yet: answers false and does nothing.
Bool16 CreatePageLinks(void* clientData);

}  // namespace ombra::threadly
