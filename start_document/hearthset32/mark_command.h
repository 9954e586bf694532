// hearthset32's mark command: marks or unmarks the front document as the
// start document after a question.
#pragma once

#include "frame/host/host_api.h"

namespace ombra::hearthset {

// Execute procedure of the menu item and the button. The question dialog
// and the mark are not built yet: answers false and does nothing.
Bool16 ExecuteMarkCommand(void* clientData);

}  // namespace ombra::hearthset
