// lassora32's click procedure: the words inside a dragged rectangle become
// the viewer's text selection, or are added to it (modifier value 1) or
// removed from it (2 or 10) when the current selection is text on the same
// page. Every other modifier value replaces the selection.
#pragma once

#include "frame/host/host_api.h"

namespace ombra::lassora {

// The tool record's click procedure; x and y are the device point of the
// press. Answers false, changing nothing, when the page view has no page or
// the press is on an annotation (the click is left to it) or a block could
// not be allocated; true when the click was handled.
Bool16 SelectTextInRect(ToolRecord* tool, PageView pageView, Int16 x, Int16 y, Int16 flags,
                        Int16 clicks);

}  // namespace ombra::lassora
