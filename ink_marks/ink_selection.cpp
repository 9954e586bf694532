/*
 * Works out and draws how a selected ink mark shows. The four corner handle squares come from
 * frame::HandleSquare in a fixed order. The redrawn area is the mark's rectangle grown by an
 * eighth of its height.
 */
#include "ink_marks/ink_selection.h"

#include "frame/annot/page_port.h"

namespace ombra::scribbet {

std::array<DeviceRect, 4> InkHandleSquares(const DeviceRect& rect) {
  using frame::HandleCorner;
  return {frame::HandleSquare(rect, HandleCorner::kTopLeft), frame::HandleSquare(rect, HandleCorner::kBottomLeft),
          frame::HandleSquare(rect, HandleCorner::kTopRight), frame::HandleSquare(rect, HandleCorner::kBottomRight)};
}

Int16 SelectionGrowth(const DeviceRect& rect) {
  // Example: top 100 and bottom 140 give 5; a rectangle under 8 pixels tall gives 0.
  return static_cast<Int16>((rect.bottom - rect.top) / 8);
}

DeviceRect GrownRect(const DeviceRect& rect, Int16 by) {
  return DeviceRect{static_cast<Int16>(rect.left - by), static_cast<Int16>(rect.top - by),
                    static_cast<Int16>(rect.right + by), static_cast<Int16>(rect.bottom + by)};
}

void DrawSelectionHandles(PageView view, const DeviceRect* rect, frame::HandleDrawing drawing) {
  // The port is held across the whole drawing so the handles land in the page view's window.
  frame::HeldPagePort port(view, frame::HeldPagePort::Focus::kLendToPortWindow);
  frame::DrawHandles(view, InkHandleSquares(*rect), drawing);
}

}  // namespace ombra::scribbet
