#include "frame/annot/selection_handle.h"

namespace ombra::frame {

void FillHandleBlack(PageView view, const DeviceRect* rect) {
  Color saved{};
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
