// foldnook32's corner fold tool: the click procedure of its tool record.
#pragma once

#include "frame/host/host_api.h"

namespace ombra::foldnook {

// The alert shown for a press on a page that already has a fold. "an
// Foldnook" is the system's own wording.
inline constexpr const char kAlreadyFoldedText[] =
    "There is already an Foldnook on this page.\r"
    "To remove it, click on the folded corner and hit the delete key.";

// Puts a folded-corner mark ("VELK_foldnook") at the top right corner of
// the clicked page's box, last among its annotations, and has its area
// redrawn. A press on an annotation (without modifier bit 0x01) is left to
// it; a page that already holds a "VELK_foldnook" mark gets the alert and
// nothing more. True when a mark was made.
Bool16 PlaceCornerFold(ToolRecord* tool, PageView view, Int16 x, Int16 y, Int16 flags,
                       Int16 clicks);

}  // namespace ombra::foldnook
