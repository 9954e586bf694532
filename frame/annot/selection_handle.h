// The two drawing steps of a selected annotation's 3 by 3 pixel handles.
// Where the handles lie is the business of each annotation type.
#pragma once

#include "frame/host/host_api.h"

namespace ombra::frame {

// How a selected annotation's handles are drawn: filled black while it is
// selected, or handed to the host to redraw when it leaves the selection.
enum class HandleDrawing { kFill, kRedraw };

// Fills `rect` in black; the page view's drawing colour is the same after
// the call as before it.
void FillHandleBlack(PageView view, const DeviceRect* rect);

// Asks the host to redraw `rect` later.
void InvalidateHandle(PageView view, const DeviceRect* rect);

}  // namespace ombra::frame
