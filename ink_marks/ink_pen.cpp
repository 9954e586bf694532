#include "ink_marks/ink_pen.h"

#include <algorithm>

namespace ombra::scribbet {

Int16 RoundedPenPixels(Fixed width) {
  // In 64 bits, so that the half added to the largest widths cannot overflow.
  const auto rounded = (static_cast<std::int64_t>(width) + 0x8000) >> 16;
  return static_cast<Int16>(rounded);
}

int DrawnPenWidth(Fixed zoomedWidth) {
  return std::clamp<int>(RoundedPenPixels(zoomedWidth), 1, kMaxDrawnPenWidth);
}

}  // namespace ombra::scribbet
