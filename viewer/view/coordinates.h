// The mapping between page space and the device space of a page view.
//
// Page space: PDF units (16.16 Fixed), y growing upward. Device space: the
// page view's window pixels (16-bit), y growing downward. A page view shows
// its page unrotated with the crop box's top left corner at the device
// origin (0, 0) of the aperture, scaled by the zoom:
//
//   device x = round((page x - crop left) * zoom)
//   device y = round((crop top - page y) * zoom)
//
// and back, exactly in Fixed (rounded to the nearest 1/65536):
//
//   page x = crop left + device x / zoom
//   page y = crop top - device y / zoom
//
// One rounding rule serves all four conversions: a device coordinate is the
// nearest whole pixel, a half pixel going to the larger value (toward +inf);
// results beyond the 16-bit range are clamped to it. A rectangle is
// converted corner by corner with the point rule and then normalised: a
// DeviceRect has left <= right and top <= bottom, a FixedRect left <= right
// and bottom <= top. So device -> page -> device is the identity at any
// zoom, and page -> device -> page moves a point by at most half a pixel.
#pragma once

#include "frame/host/host_api.h"

namespace ombra::viewer {

struct ViewGeometry {
  Fixed cropLeft = 0;
  Fixed cropTop = 0;
  Fixed zoom = kFixedOne;  // always > 0
};

void PagePointToDevicePoint(const ViewGeometry& g, const FixedPoint& point, Int16* x, Int16* y);
FixedPoint DevicePointToPagePoint(const ViewGeometry& g, Int16 x, Int16 y);
DeviceRect PageRectToDeviceRect(const ViewGeometry& g, const FixedRect& rect);
FixedRect DeviceRectToPageRect(const ViewGeometry& g, const DeviceRect& rect);

}  // namespace ombra::viewer
