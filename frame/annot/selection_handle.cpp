#include "frame/annot/selection_handle.h"

#include "frame/scope/view_color.h"

namespace ombra::frame {

void FillHandleBlack(PageView view, const DeviceRect* rect) {
  ViewColorScope color(view);
  color.Set(Color{kColorSpaceRGB, {0, 0, 0, 0}});
  AcroView::FillRect(view, rect);
}

void InvalidateHandle(PageView view, const DeviceRect* rect) {
  AcroView::InvalidateRect(view, rect);
}

}  // namespace ombra::frame
