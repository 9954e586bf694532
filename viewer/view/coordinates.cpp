/*
 * Converts points and rectangles between page and device space using the view's crop corner and
 * zoom. Page to device multiplies a 16.16 distance by the 16.16 zoom and shifts away 32 fraction
 * bits. Device to page divides pixels scaled by 2^32 by the zoom. Both directions work in 128 bits
 * and saturate before narrowing.
 */
#include "viewer/view/coordinates.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace ombra::viewer {

namespace {

// floor(numerator / 2^shift + 1/2) for a signed 128-bit-safe numerator.
std::int64_t RoundShift(__int128 numerator, int shift) {
  // Adding half of 2^shift before the floor shift rounds halves upward, which needs shift to be at
  // least 1. With shift 32, 0.5 gives 1 and -0.5 gives 0.
  const __int128 half = static_cast<__int128>(1) << (shift - 1);
  __int128 v = numerator + half;
  // Arithmetic floor division by a power of two.
  __int128 q = v >> shift;
  if (q > std::numeric_limits<std::int64_t>::max()) return std::numeric_limits<std::int64_t>::max();
  if (q < std::numeric_limits<std::int64_t>::min()) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(q);
}

// floor(numerator / divisor + 1/2) for divisor > 0.
std::int64_t RoundDivide(__int128 numerator, __int128 divisor) {
  __int128 v = numerator * 2 + divisor;
  __int128 d = divisor * 2;
  __int128 q = v / d;
  // Division truncates toward zero, so when a remainder is left and the signs differ, one is taken
  // off. Example: v = -3 and d = 4 give 0, then -1.
  if ((v % d != 0) && ((v < 0) != (d < 0))) --q;  // floor
  if (q > std::numeric_limits<std::int64_t>::max()) return std::numeric_limits<std::int64_t>::max();
  if (q < std::numeric_limits<std::int64_t>::min()) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(q);
}

Int16 ClampToInt16(std::int64_t v) {
  return static_cast<Int16>(std::clamp<std::int64_t>(v, std::numeric_limits<Int16>::min(),
                                                     std::numeric_limits<Int16>::max()));
}

Fixed ClampToFixed(std::int64_t v) {
  return static_cast<Fixed>(std::clamp<std::int64_t>(v, std::numeric_limits<Fixed>::min(),
                                                     std::numeric_limits<Fixed>::max()));
}

// A zoom of zero or below is read as 1.0, which also keeps RoundDivide from dividing by zero.
Fixed PositiveZoom(const ViewGeometry& g) { return g.zoom > 0 ? g.zoom : kFixedOne; }

// Page distance from the origin edge (16.16) to device pixels.
Int16 ToDevice(std::int64_t pageDistance, Fixed zoom) {
  // Example: 0.25 (16384) at zoom 2.0 (131072) is half a pixel and rounds to 1.
  return ClampToInt16(RoundShift(static_cast<__int128>(pageDistance) * zoom, 32));
}

// Device pixels to a page distance (16.16).
std::int64_t ToPageDistance(Int16 device, Fixed zoom) {
  // Example: 3 pixels at zoom 2.0 gives 3·2^32 / 2^17 = 98304, that is 1.5.
  return RoundDivide(static_cast<__int128>(device) * (static_cast<__int128>(1) << 32), zoom);
}

}  // namespace

void PagePointToDevicePoint(const ViewGeometry& g, const FixedPoint& point, Int16* x, Int16* y) {
  // Differences are taken in 64 bits so subtracting two Fixed values cannot overflow.
  const Fixed zoom = PositiveZoom(g);
  *x = ToDevice(static_cast<std::int64_t>(point.x) - g.cropLeft, zoom);
  *y = ToDevice(static_cast<std::int64_t>(g.cropTop) - point.y, zoom);
}

FixedPoint DevicePointToPagePoint(const ViewGeometry& g, Int16 x, Int16 y) {
  const Fixed zoom = PositiveZoom(g);
  return FixedPoint{ClampToFixed(g.cropLeft + ToPageDistance(x, zoom)),
                    ClampToFixed(g.cropTop - ToPageDistance(y, zoom))};
}

DeviceRect PageRectToDeviceRect(const ViewGeometry& g, const FixedRect& rect) {
  Int16 x1, y1, x2, y2;
  PagePointToDevicePoint(g, FixedPoint{rect.left, rect.top}, &x1, &y1);
  PagePointToDevicePoint(g, FixedPoint{rect.right, rect.bottom}, &x2, &y2);
  return DeviceRect{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

FixedRect DeviceRectToPageRect(const ViewGeometry& g, const DeviceRect& rect) {
  const FixedPoint a = DevicePointToPagePoint(g, rect.left, rect.top);
  const FixedPoint b = DevicePointToPagePoint(g, rect.right, rect.bottom);
  return FixedRect{std::min(a.x, b.x), std::max(a.y, b.y), std::max(a.x, b.x), std::min(a.y, b.y)};
}

}  // namespace ombra::viewer
