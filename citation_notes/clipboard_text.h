// citelet32's clipboard: the citation text as a CF_TEXT block.
#pragma once

#include "platform/handles.h"

namespace ombra::citelet {

// A moveable, zero-filled global block (0x42) of the text's length + 10
// bytes holding the text without its terminator (the spare zero bytes end
// it); null for no text (null or empty) or no memory.
HGLOBAL MakeClipboardText(const char* text);

// Puts the text on the clipboard, opened with the host's main window as its
// owner: the clipboard is emptied and given the block while the host shows
// its wait cursor (stock cursor 1112), then the cursor that was shown comes
// back. When the clipboard cannot be opened (another program holds it) or
// no block can be made, the clipboard is left as it was. A host error on
// the way closes the clipboard, frees the block the clipboard did not take
// and brings the cursor back before it goes on.
void PutTextOnClipboard(const char* text);

}  // namespace ombra::citelet
