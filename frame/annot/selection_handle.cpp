/*
 * Places 3 by 3 handles flush in a corner of a device rectangle. A list of them is drawn either by
 * filling each one black, with the view's colour saved and restored, or by invalidating each one
 * so the host redraws it.
 */
#include "frame/annot/selection_handle.h"

namespace ombra::frame {

namespace {

constexpr Int16 kHandleSize = 3;

Int16 Moved(Int16 edge, int by) { return static_cast<Int16>(edge + by); }

}  // namespace

DeviceRect HandleSquare(const DeviceRect& rect, HandleCorner corner) {
  const Int16 s = kHandleSize;
  switch (corner) {
    // For a rectangle with left 10 and top 20, the handle is {10, 20, 13, 23}.
    case HandleCorner::kTopLeft: return {rect.left, rect.top, Moved(rect.left, s), Moved(rect.top, s)};
    case HandleCorner::kBottomLeft: return {rect.left, Moved(rect.bottom, -s), Moved(rect.left, s), rect.bottom};
    case HandleCorner::kTopRight: return {Moved(rect.right, -s), rect.top, rect.right, Moved(rect.top, s)};
    case HandleCorner::kBottomRight: return {Moved(rect.right, -s), Moved(rect.bottom, -s), rect.right, rect.bottom};
  }
  // Reached only when corner holds a value outside the enum; the whole rectangle is returned then.
  return rect;
}

void DrawHandles(PageView view, std::span<const DeviceRect> squares, HandleDrawing drawing) {
  // Each square is drawn independently, in the order given.
  for (const DeviceRect& square : squares) {
    if (drawing == HandleDrawing::kFill) {
      FillHandleBlack(view, &square);
    } else {
      InvalidateHandle(view, &square);
    }
  }
}

void FillHandleBlack(PageView view, const DeviceRect* rect) {
  Color saved{};
  // The colour is saved before black is set and restored after the fill, so later drawing in the
  // view keeps its colour.
  AcroView::GetPageViewColor(view, &saved);
  const Color black{kColorSpaceRGB, {0, 0, 0, 0}};
  AcroView::SetPageViewColor(view, &black);
  AcroView::FillRect(view, rect);
  AcroView::SetPageViewColor(view, &saved);
}

void InvalidateHandle(PageView view, const DeviceRect* rect) {
  AcroView::InvalidateRect(view, rect);
}

}  // namespace ombra::frame
