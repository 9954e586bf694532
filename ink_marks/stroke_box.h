// The device box of a stroke being recorded: it starts as the first point
// and grows with every segment by the segment's ends widened by the pen
// width, so that the finished box holds all of the drawn ink.
#pragma once

#include "frame/host/host_api.h"

namespace ombra::scribbet {

// The box of a stroke's first point: a box of zero size at (x, y).
DeviceRect StrokeBoxOfPoint(Int16 x, Int16 y);

// Grows `box` so that it holds both ends of `segment` (left, top the start
// point; right, bottom the end point) widened by `w` pixels on every side.
// Edges beyond the 16-bit range stop at its ends.
void GrowStrokeBox(DeviceRect& box, const DeviceRect& segment, Int16 w);

}  // namespace ombra::scribbet
