// citelet32's citation command: the selected text, quoted and followed by
// a citation, goes to the clipboard.
#pragma once

#include "frame/host/host_api.h"

namespace ombra::citelet {

// Execute procedure of the menu item and the button. The copy is not built
// yet: answers false and does nothing.
Bool16 CopyFootnote(void* clientData);

// Enabled procedures of the menu item and the button. While the command
// does nothing they answer false.
Bool16 IsTextSelection(void* clientData);
Bool16 IsFootnoteButtonEnabled(void* clientData);

// The notification hook of the setup record. The selection handlers are
// not built yet: registers nothing and answers true.
Bool16 RegisterFootnoteNotifications();

}  // namespace ombra::citelet
