/*
 * Draws one ink segment straight onto the page view's window. The segment's device coordinates are
 * made relative to the view's aperture. A solid pen of the drawn width, in the nearest colour the
 * device offers, is selected into the window's device context, and a line goes from the start
 * point to the end point. Scoped holders give back the pen, DC, port and view colour as they leave
 * scope.
 */
#include "ink_marks/ink_segment.h"

#include "frame/annot/color_prefs_dialog.h"
#include "frame/annot/page_port.h"
#include "frame/scope/gdi_holders.h"
#include "frame/scope/view_color.h"
#include "ink_marks/ink_pen.h"
#include "platform/gdi.h"

namespace ombra::scribbet {

void DrawInkSegment(ViewDoc doc, const DeviceRect* segment, Fixed zoomedPenWidth, Fixed red,
                    Fixed green, Fixed blue) {
  PageView view = AcroView::GetPageView(doc);
  if (view == nullptr || segment == nullptr) return;
  // Made outside the inner block, so the port, DC and pen are all released before the view colour
  // is given back.
  const frame::ViewColorScope viewColor(view);
  {
    frame::HeldPagePort port(view, frame::HeldPagePort::Focus::kLendToPortWindow);
    DeviceRect aperture{};
    AcroView::GetPageViewAperture(view, &aperture);
    // Aperture-relative window coordinates: a segment left of 250 with an aperture left of 50
    // draws at x 200.
    const int x0 = segment->left - aperture.left;
    const int y0 = segment->top - aperture.top;
    const int x1 = segment->right - aperture.left;
    const int y1 = segment->bottom - aperture.top;
    const int width = DrawnPenWidth(zoomedPenWidth);
    const frame::HeldWindowDC windowDC(port.Window());
    const HDC dc = windowDC.Get();
    if (dc != nullptr) {
      const COLORREF colour = ::GetNearestColor(dc, frame::ColorFromComponents(red, green, blue));
      const frame::HeldGdiObject<HPEN> pen(::CreatePen(PS_SOLID, width, colour));
      // Declared after the pen, so it is destroyed first and the pen is deselected before it is
      // deleted.
      const frame::GdiSelection selected(dc, pen.Get());
      ::MoveToEx(dc, x0, y0, nullptr);
      ::LineTo(dc, x1, y1);
    }
  }
}

}  // namespace ombra::scribbet
