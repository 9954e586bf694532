// scribbet32's ink capture tool: the click procedure of its tool record.
#pragma once

#include "frame/host/host_api.h"

namespace ombra::scribbet {

// The most elements a mark's "ColorInk" array holds: 4 + 2 x 16348 points.
inline constexpr Int32 kMaxInkElements = 32700;

// Records a mouse stroke as an ink mark. A press on an annotation (without
// modifier bit 0x01) is handed over: the annotation becomes the selection,
// its rectangle grown by 10 pixels is invalidated and the answer is false.
// Otherwise the points are recorded while the button is down (at most
// 16348), each new segment drawn at once, and on release one
// "VELK_scribbet" annotation is added last on the page. The page view's
// drawing colour is the same afterwards as before, on every path.
Bool16 CaptureInkStroke(ToolRecord* tool, PageView view, Int16 x, Int16 y, Int16 flags,
                        Int16 clicks);

// The page rectangle of a device box, corner by corner: left = x of (left,
// top), top = y of (right, bottom), right = x of (right, bottom), bottom = y
// of (left, top); so `top` holds the page y of the box's lower device edge.
void DeviceBoxToPageRect(PageView view, const DeviceRect* box, FixedRect* out);

}  // namespace ombra::scribbet
