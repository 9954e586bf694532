// The pen of an ink segment: its width in whole pixels, from the Fixed
// widths a mark stores. (Its colour is frame::ColorFromComponents of the
// mark's components: each channel component / 256, clamped to 0..255.)
#pragma once

#include "frame/host/host_api.h"

namespace ombra::scribbet {

inline constexpr int kMaxDrawnPenWidth = 100;

// A Fixed width rounded to whole pixels: (value + 0x8000) shifted right by
// 16, taken as a signed 16-bit number. Not clamped (the stroke box grows by it).
Int16 RoundedPenPixels(Fixed width);

// The width a segment is drawn with: RoundedPenPixels of the zoomed pen
// width, 0 or less giving 1 and more than 100 giving 100.
int DrawnPenWidth(Fixed zoomedWidth);

}  // namespace ombra::scribbet
