// How a selected ink mark shows: four 3 x 3 pixel handles inside the corners
// of its device rectangle, and the area redrawn when it joins the selection.
#pragma once

#include <array>

#include "frame/annot/selection_handle.h"
#include "frame/host/host_api.h"

namespace ombra::scribbet {

// Top left, bottom left, top right, bottom right, in this order.
std::array<DeviceRect, 4> InkHandleSquares(const DeviceRect& rect);

// How far the rectangle of a mark that joins the selection grows on every
// side before it is invalidated: its height / 8, truncating toward zero.
Int16 SelectionGrowth(const DeviceRect& rect);

// `rect` grown by `by` pixels on every side (edges wrap as 16-bit values).
DeviceRect GrownRect(const DeviceRect& rect, Int16 by);

// Fills the four handles black or invalidates them. The focus goes to the
// page view's window while the port is held.
void DrawSelectionHandles(PageView view, const DeviceRect* rect, frame::HandleDrawing drawing);

}  // namespace ombra::scribbet
