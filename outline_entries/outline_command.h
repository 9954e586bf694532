// tabsmith32's outline command: entries with page numbers in the selected
// text become nested outline entries.
#pragma once

#include "frame/host/host_api.h"

namespace ombra::tabsmith {

// The command of the menu item (and of the button without the Preferences
// modifier). The scans are not built yet: answers false and does nothing.
Bool16 CreateBookmarksFromText(void* clientData);

}  // namespace ombra::tabsmith
