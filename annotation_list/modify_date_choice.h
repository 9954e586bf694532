// The annotation list's `choice` setting as its Preferences dialog shows it:
// three "Modify Dates When:" boxes packed as decimal digits, 100 for position
// changes, 10 for content changes, 1 for size or colour changes.
#pragma once

#include "frame/host/host_api.h"

namespace ombra::glintlist {

struct ModifyDateChoice {
  int position = 0;     // box 1004 "Position changes"
  int content = 0;      // box 1005 "Content changes"
  int sizeOrColor = 0;  // box 1006 "Size or color changes"
};

// 100 or more sets position (less 100), then 10 or more sets content (less
// 10), then 1 or more sets size or colour: 250 ticks all three.
ModifyDateChoice DecodeModifyDateChoice(Int32 choice);

// 100 + 10 + 1 for the ticked boxes (a box counts when non-zero).
Int32 EncodeModifyDateChoice(const ModifyDateChoice& boxes);

}  // namespace ombra::glintlist
