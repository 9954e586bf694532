// clipress32's area print tool: the click and cursor procedures of its
// tool record.
#pragma once

#include "frame/host/host_api.h"

namespace ombra::clipress {

// Prints a dragged area of the clicked page: the host rubber-bands a
// rectangle, the print dialog asks for copies and options, and the page is
// printed that many times with its box narrowed to the area (the part of
// the rectangle that lies on the page), then the box, the page edit and the
// document's modified flag are as they were. A rectangle that leaves nothing
// of the page (a click without a drag, a drag beside the page) prints
// nothing and opens no dialog. A host error while printing is shown to the
// user after the clean-up. False when the page view has no document; true
// otherwise.
Bool16 PrintAreaClick(ToolRecord* tool, PageView view, Int16 x, Int16 y, Int16 flags,
                      Int16 clicks);

// The tool's cursor, wherever the pointer is: the host's stock cursor 1000.
// Answers true.
Bool16 PrintToolAdjustCursor(ToolRecord* tool, PageView view, Int16 x, Int16 y);

}  // namespace ombra::clipress
