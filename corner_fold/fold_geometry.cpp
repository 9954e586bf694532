/*
 * Computes the corner fold's square in page space from the page box, and the device-space shapes
 * drawn around it by fixed pixel offsets. Each function is pure and independent, so they can be
 * called in any order.
 */
#include "corner_fold/fold_geometry.h"

#include "frame/annot/selection_handle.h"

namespace ombra::foldnook {

namespace {

// Converts whole units to Fixed, so Units(29) is 29 * kFixedOne.
constexpr Fixed Units(int n) { return n * kFixedOne; }

// Narrows the int sum back to Int16 for the DeviceRect fields.
Int16 Add(Int16 value, int delta) { return static_cast<Int16>(value + delta); }

}  // namespace

FixedRect CornerFoldRect(const FixedRect& pageBox) {
  // With a page box right of 612 and top of 792, this gives left 583, top 793, right 615 and
  // bottom 761.
  return FixedRect{pageBox.right - Units(29), pageBox.top + Units(1), pageBox.right + Units(3),
                   pageBox.top - Units(31)};
}

DeviceRect FoldRedrawArea(const DeviceRect& rect) {
  return DeviceRect{rect.left, Add(rect.top, -2), Add(rect.right, 5), Add(rect.bottom, 2)};
}

DeviceRect FoldBackgroundArea(const DeviceRect& rect) {
  return DeviceRect{rect.left, Add(rect.top, -4), Add(rect.right, 4), rect.bottom};
}

std::array<DeviceRect, 3> FoldHandleSquares(const DeviceRect& rect) {
  using frame::HandleCorner;
  return {frame::HandleSquare(rect, HandleCorner::kTopLeft), frame::HandleSquare(rect, HandleCorner::kBottomLeft),
          frame::HandleSquare(rect, HandleCorner::kBottomRight)};
}

// Goes down the left side, along the bottom, up the right side by 2, then back along the diagonal
// to the start point.
std::array<POINT, 6> FoldClipPolygon(int x0, int y0, int w, int h) {
  return {POINT{x0 - 1, y0 - 1}, POINT{x0 - 1, y0 + h + 4}, POINT{x0 + w + 4, y0 + h + 4},
          POINT{x0 + w + 4, y0 + h + 2}, POINT{x0 + 2, y0 - 1}, POINT{x0 - 1, y0 - 1}};
}

}  // namespace ombra::foldnook
