// clipress32's area print tool: the click and cursor procedures of its
// tool record.
#pragma once

#include "frame/host/host_api.h"

namespace ombra::clipress {

// Prints a dragged area of the clicked page. The printing is not built
// yet: answers false, leaving the click to the host.
Bool16 PrintAreaClick(ToolRecord* tool, PageView view, Int16 x, Int16 y, Int16 flags,
                      Int16 clicks);

// The tool's cursor. Not built yet: answers false, leaving the cursor to
// the host.
Bool16 PrintToolAdjustCursor(ToolRecord* tool, PageView view, Int16 x, Int16 y);

}  // namespace ombra::clipress
