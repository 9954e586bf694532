#include "ink_marks/ink_selection.h"

#include "frame/annot/page_port.h"
#include "frame/annot/selection_handle.h"

namespace ombra::scribbet {

namespace {

constexpr Int16 kHandleSize = 3;

}  // namespace

std::array<DeviceRect, 4> InkHandleSquares(const DeviceRect& rect) {
  const Int16 l = rect.left, t = rect.top, r = rect.right, b = rect.bottom;
  const Int16 s = kHandleSize;
  return {DeviceRect{l, t, static_cast<Int16>(l + s), static_cast<Int16>(t + s)},
          DeviceRect{l, static_cast<Int16>(b - s), static_cast<Int16>(l + s), b},
          DeviceRect{static_cast<Int16>(r - s), t, r, static_cast<Int16>(t + s)},
          DeviceRect{static_cast<Int16>(r - s), static_cast<Int16>(b - s), r, b}};
}

Int16 SelectionGrowth(const DeviceRect& rect) {
  return static_cast<Int16>((rect.bottom - rect.top) / 8);
}

void DrawSelectionHandles(PageView view, const DeviceRect* rect, frame::HandleDrawing drawing) {
  frame::HeldPagePort port(view, frame::HeldPagePort::Focus::kLendToPortWindow);
  for (const DeviceRect& square : InkHandleSquares(*rect)) {
    if (drawing == frame::HandleDrawing::kFill) {
      frame::FillHandleBlack(view, &square);
    } else {
      frame::InvalidateHandle(view, &square);
    }
  }
}

}  // namespace ombra::scribbet
