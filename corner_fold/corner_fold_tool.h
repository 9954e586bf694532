// foldnook32's corner fold tool: the click procedure of its tool record.
#pragma once

#include "frame/host/host_api.h"

namespace ombra::foldnook {

// Puts a folded-corner mark at the top right corner of the clicked page.
// The tool is not built yet: answers false, leaving the click to the host.
Bool16 PlaceCornerFold(ToolRecord* tool, PageView view, Int16 x, Int16 y, Int16 flags,
                       Int16 clicks);

}  // namespace ombra::foldnook
