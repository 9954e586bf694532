#include "ink_marks/ink_segment.h"

#include "frame/annot/color_prefs_dialog.h"
#include "frame/annot/page_port.h"
#include "frame/scope/view_color.h"
#include "ink_marks/ink_pen.h"
#include "platform/gdi.h"

namespace ombra::scribbet {

void DrawInkSegment(ViewDoc doc, const DeviceRect* segment, Fixed zoomedPenWidth, Fixed red,
                    Fixed green, Fixed blue) {
  PageView view = AcroView::GetPageView(doc);
  if (view == nullptr || segment == nullptr) return;
  const frame::ViewColorScope viewColor(view);
  {
    frame::HeldPagePort port(view, frame::HeldPagePort::Focus::kLendToPortWindow);
    DeviceRect aperture{};
    AcroView::GetPageViewAperture(view, &aperture);
    const int x0 = segment->left - aperture.left;
    const int y0 = segment->top - aperture.top;
    const int x1 = segment->right - aperture.left;
    const int y1 = segment->bottom - aperture.top;
    const int width = DrawnPenWidth(zoomedPenWidth);
    HWND window = port.Window();
    HDC dc = window != nullptr ? ::GetDC(window) : nullptr;
    if (dc != nullptr) {
      const COLORREF colour = ::GetNearestColor(dc, frame::ColorFromComponents(red, green, blue));
      HPEN pen = ::CreatePen(PS_SOLID, width, colour);
      HGDIOBJ previous = ::SelectObject(dc, pen);
      ::MoveToEx(dc, x0, y0, nullptr);
      ::LineTo(dc, x1, y1);
      if (previous != nullptr) ::SelectObject(dc, previous);
      ::ReleaseDC(window, dc);
      ::DeleteObject(pen);
    }
  }
}

}  // namespace ombra::scribbet
