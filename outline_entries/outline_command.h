// tabsmith32's outline command: entries with page numbers in the selected
// text become nested outline entries.
#pragma once

#include "frame/host/host_api.h"

namespace ombra::tabsmith {

// The command of the menu item (and of the button without the Preferences
// modifier). Without a text selection it shows alert 12 and changes
// nothing. Otherwise, under the host's wait cursor, it collects the line
// styles of the selection and runs the scan the `start` setting chooses (0
// start of line, other end of line), then clears the selection and redraws
// the page view. Without a valid outline root, or without memory for the
// style table, it ends quietly and the selection stays. The cursor shown
// before comes back on every way out. Answers true.
Bool16 CreateBookmarksFromText(void* clientData);

}  // namespace ombra::tabsmith
