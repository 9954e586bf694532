// threadly32's link command: page numbers in the selected text become
// links to the numbered pages.
#pragma once

#include "frame/host/host_api.h"

namespace ombra::threadly {

// The command of the menu item (and of the button without the Preferences
// modifier). Without a text selection it shows alert 12 and changes
// nothing. Otherwise it runs the scan the `start` setting chooses (0 start
// of line, 1 end of line, other all numbers) under the host's wait cursor,
// then clears the selection and redraws the page view. The cursor shown
// before comes back on every way out. Answers true.
Bool16 CreatePageLinks(void* clientData);

}  // namespace ombra::threadly
