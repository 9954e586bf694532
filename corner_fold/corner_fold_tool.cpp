#include "corner_fold/corner_fold_tool.h"

namespace ombra::foldnook {

Bool16 PlaceCornerFold(ToolRecord*, PageView, Int16, Int16, Int16, Int16) { return 0; }

}  // namespace ombra::foldnook
