// citelet32's citation command: the selected text, quoted and followed by
// a citation, goes to the clipboard; and the selection notifications that
// keep the toolbar button's flag.
#pragma once

#include "frame/host/host_api.h"

namespace ombra::citelet {

// Execute procedure of the menu item and the button. With a text selection
// in the front document: a double quote, the selected text, a double quote,
// "\r\n\r\n" and the citation of the `choice` type (citing the page the
// selection lies on) go to the clipboard. Without memory for the text, or
// with the clipboard held by another program, nothing changes.
Bool16 CopyFootnote(void* clientData);

// Enabled procedure of the menu item: a front document whose selection type
// is "Text" (asked each time; a null type is no selection).
Bool16 IsTextSelection(void* clientData);

// Enabled procedure of the button: a front document, `button` set and the
// text-selection flag (`state`) set.
Bool16 IsFootnoteButtonEnabled(void* clientData);

// The notification hook of the setup record: selector 10 (a selection was
// made) sets the flag when the selection is text, selector 9 (cleared)
// clears it; each then has the host update the toolbar. Answers true.
Bool16 RegisterFootnoteNotifications();

}  // namespace ombra::citelet
