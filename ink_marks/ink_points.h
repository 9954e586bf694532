// The points of an ink mark's "ColorInk" array (element 0 the pen width,
// 1 to 3 the colour, then x and y of each point in page space).
//
// Only complete pairs of numbers are points: an array of odd length, or
// shorter than 4, from a damaged or foreign file has no point past its end,
// and a pair holding anything but a number is passed over.
#pragma once

#include <vector>

#include "frame/host/host_api.h"

namespace ombra::scribbet {

inline constexpr Int32 kFirstPointElement = 4;

struct InkPoint {
  Int32 element;     // the array index of its x (its y is the next element)
  FixedPoint point;  // page space
};

// Element 0 of the array: the pen width at zoom 1.0 (0 when not a number).
Fixed InkPenWidth(CosObj array);

// The array's points in their stored order.
std::vector<InkPoint> ReadInkPoints(CosObj array);

}  // namespace ombra::scribbet
