// hearthset32's mark command: marks or unmarks the front document as the
// start document after a question.
#pragma once

#include "frame/host/host_api.h"

namespace ombra::hearthset {

// Execute procedure of the menu item and the button: looks for a mark on
// page 1 of the front document, then asks (CModifyDlg) whether to remove
// the marks or to add one. Answers the dialog's end code (1 OK, 2 Cancel),
// 0 without a front document.
Bool16 ExecuteMarkCommand(void* clientData);

}  // namespace ombra::hearthset
