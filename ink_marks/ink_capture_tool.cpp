#include "ink_marks/ink_capture_tool.h"

namespace ombra::scribbet {

Bool16 CaptureInkStroke(ToolRecord*, PageView, Int16, Int16, Int16, Int16) { return 0; }

}  // namespace ombra::scribbet
