// scribbet32's ink capture tool: the click procedure of its tool record.
#pragma once

#include "frame/host/host_api.h"

namespace ombra::scribbet {

// Records a mouse stroke as an ink mark. The capture is not built yet:
// answers false, leaving the click to the host.
Bool16 CaptureInkStroke(ToolRecord* tool, PageView view, Int16 x, Int16 y, Int16 flags,
                        Int16 clicks);

}  // namespace ombra::scribbet
