// A selected annotation's 3 by 3 pixel handles: where one lies inside a
// corner of the annotation's device rectangle, and the two ways of drawing
// them. Which corners get a handle is the business of each annotation type.
#pragma once

#include <span>

#include "frame/host/host_api.h"

namespace ombra::frame {

// How a selected annotation's handles are drawn: filled black while it is
// selected, or handed to the host to redraw when it leaves the selection.
enum class HandleDrawing { kFill, kRedraw };

enum class HandleCorner { kTopLeft, kBottomLeft, kTopRight, kBottomRight };

// The handle inside `corner` of `rect`: 3 by 3 pixels, flush with the
// corner's two edges.
DeviceRect HandleSquare(const DeviceRect& rect, HandleCorner corner);

// Fills each square black or asks the host to redraw it, in order. The
// caller holds the page view's port where its drawing needs one.
void DrawHandles(PageView view, std::span<const DeviceRect> squares, HandleDrawing drawing);

// Fills `rect` in black; the page view's drawing colour is the same after
// the call as before it.
void FillHandleBlack(PageView view, const DeviceRect* rect);

// Asks the host to redraw `rect` later.
void InvalidateHandle(PageView view, const DeviceRect* rect);

}  // namespace ombra::frame
