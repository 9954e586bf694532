// Drawing one segment of ink on a page view's window, with the platform's
// graphics: the primitive of both the ink handler and the capture tool.
#pragma once

#include "frame/host/host_api.h"

namespace ombra::scribbet {

// Draws the segment from (left, top) to (right, bottom), device coordinates
// of the document's page view, with a solid pen of DrawnPenWidth(zoomed pen
// width) pixels in the colour of the three Fixed components
// (frame::ColorFromComponents: each channel component / 256, clamped). Nothing is drawn when the document has no page view or its window
// gives no device context; the focus, the view's drawing colour and the
// port are given back on every path.
void DrawInkSegment(ViewDoc doc, const DeviceRect* segment, Fixed zoomedPenWidth, Fixed red,
                    Fixed green, Fixed blue);

}  // namespace ombra::scribbet
