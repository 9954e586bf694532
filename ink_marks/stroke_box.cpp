/*
 * Keeps a stroke's bounding box in 16-bit device coordinates. The arithmetic is done in int, so
 * edges widened by the pen width saturate at the Int16 ends instead of wrapping.
 */
#include "ink_marks/stroke_box.h"

#include <algorithm>

namespace ombra::scribbet {

namespace {

Int16 ToInt16(int value) { return static_cast<Int16>(std::clamp(value, -32768, 32767)); }

}  // namespace

DeviceRect StrokeBoxOfPoint(Int16 x, Int16 y) { return DeviceRect{x, y, x, y}; }

void GrowStrokeBox(DeviceRect& box, const DeviceRect& segment, Int16 w) {
  const int x0 = segment.left, y0 = segment.top, x1 = segment.right, y1 = segment.bottom;
  // Example: box left 40, segment x from 30 to 50, w 3: min(40, 27, 47) gives 27.
  box.left = ToInt16(std::min({static_cast<int>(box.left), x0 - w, x1 - w}));
  box.top = ToInt16(std::min({static_cast<int>(box.top), y0 - w, y1 - w}));
  box.right = ToInt16(std::max({static_cast<int>(box.right), x0 + w, x1 + w}));
  box.bottom = ToInt16(std::max({static_cast<int>(box.bottom), y0 + w, y1 + w}));
}

}  // namespace ombra::scribbet
