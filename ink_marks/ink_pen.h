// The pen of an ink segment: its width in whole pixels and its colour
// channels, from the Fixed values a mark stores.
#pragma once

#include "frame/host/host_api.h"
#include "platform/types.h"

namespace ombra::scribbet {

inline constexpr int kMaxDrawnPenWidth = 100;

// A Fixed width rounded to whole pixels: (value + 0x8000) shifted right by
// 16, taken as a signed 16-bit number. Not clamped (the stroke box grows by it).
Int16 RoundedPenPixels(Fixed width);

// The width a segment is drawn with: RoundedPenPixels of the zoomed pen
// width, 0 or less giving 1 and more than 100 giving 100.
int DrawnPenWidth(Fixed zoomedWidth);

// One 8-bit colour channel of a Fixed component: component / 256
// (truncating), clamped to 0..255. 1.0 gives 255, 0.5 gives 128, a custom
// channel c stored as c x 256 gives c back, and values outside 0..1.0 from a
// file or the settings stay at the nearest end instead of wrapping.
BYTE ColorChannel(Fixed component);

}  // namespace ombra::scribbet
