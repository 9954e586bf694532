#include "area_print/area_print_tool.h"

namespace ombra::clipress {

Bool16 PrintAreaClick(ToolRecord*, PageView, Int16, Int16, Int16, Int16) { return 0; }

Bool16 PrintToolAdjustCursor(ToolRecord*, PageView, Int16, Int16) { return 0; }

}  // namespace ombra::clipress
