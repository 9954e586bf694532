/*
 * Lets the host draw and select corner folds. RegisterCornerFoldHandlers hands the click,
 * selection and draw procedures to the frame. The draw procedure paints a fold only when its
 * dictionary holds the plug-in's key, and the selection procedures fill or invalidate the three
 * handles. DrawCornerFold fills a background area through the page view, then copies the flap
 * bitmap with GDI straight into the view's window, turning device coordinates into client
 * coordinates through the view's aperture. The page view's colour is saved and set back around
 * each drawing.
 */
#include "corner_fold/corner_fold_handlers.h"

#include "corner_fold/fold_geometry.h"
#include "frame/annot/annot_dict.h"
#include "frame/annot/annot_handler.h"
#include "frame/annot/annot_selection.h"
#include "frame/annot/page_port.h"
#include "frame/annot/selection_handle.h"
#include "frame/host/binding.h"
#include "platform/gdi.h"
#include "platform/resources.h"
#include "platform/window.h"

namespace ombra::foldnook {

namespace {

constexpr Int32 kBackgroundHostColor = 23;

Color FillColor() {
  if (AcroView::IsHostColorOn()) {
    if (const Color* host = AcroView::GetHostColor(kBackgroundHostColor)) return *host;
  }
  // Used when host colours are off or the host gives none for index 23: grey at 0x8000 on each of
  // the three channels.
  return Color{kColorSpaceRGB, {0x8000, 0x8000, 0x8000, 0}};
}

// Copies the flap's bitmap into the window at (x0, y0), w x h pixels,
// clipped to the triangle below the square's diagonal.
void DrawFlapPicture(HWND window, int x0, int y0, int w, int h) {
  HBITMAP bitmap = ::LoadBitmapA(frame::ModuleInstance(), MAKEINTRESOURCE(kFoldBitmapId));
  if (bitmap == nullptr) return;
  HDC dc = ::GetDC(window);
  if (dc == nullptr) {
    ::DeleteObject(bitmap);
    return;
  }
  HDC memory = ::CreateCompatibleDC(dc);
  if (memory == nullptr) {
    ::ReleaseDC(window, dc);
    ::DeleteObject(bitmap);
    return;
  }

  const auto polygon = FoldClipPolygon(x0, y0, w, h);
  // The triangle's points come from FoldClipPolygon. If the region cannot be made, SelectClipRgn
  // gets null and the copy is not clipped.
  HRGN region = ::CreatePolygonRgn(polygon.data(), static_cast<int>(polygon.size()), ALTERNATE);
  ::SelectClipRgn(dc, region);

  BITMAP info{};
  ::GetObjectA(bitmap, sizeof info, &info);
  POINT size{info.bmWidth, info.bmHeight};
  ::DPtoLP(dc, &size, 1);
  HGDIOBJ previous = ::SelectObject(memory, bitmap);
  ::SetStretchBltMode(dc, BLACKONWHITE);
  if (w == size.x && h == size.y) {
    ::BitBlt(dc, x0, y0, size.x, size.y, memory, 0, 0, SRCCOPY);
  } else {
    ::StretchBlt(dc, x0, y0, w, h, memory, 0, 0, info.bmWidth, info.bmHeight, SRCCOPY);
  }

  if (region != nullptr) ::DeleteObject(region);
  if (previous != nullptr) ::SelectObject(memory, previous);
  // The memory context goes first: a bitmap still selected in one cannot be
  // deleted.
  ::DeleteDC(memory);
  ::DeleteObject(bitmap);
  ::ReleaseDC(window, dc);
}

}  // namespace

Bool16 RegisterCornerFoldHandlers() {
  frame::AnnotHandlerProcs procs;
  procs.click = &ClickCornerFold;
  procs.deselected = &CornerFoldDeselected;
  procs.selected = &CornerFoldSelected;
  procs.draw = &DrawCornerFoldAnnotation;
  procs.currentFlags = 0;
  procs.valueProcAnswersOne = false;
  return frame::RegisterAnnotHandlers(procs);
}

Bool16 ClickCornerFold(AnnotHandlerRecord* handler, Annot annot, PageView view, Int16, Int16,
                       Int16, Int16) {
  if (view == nullptr) return 0;
  // Without memory for the selection block the fold is not selected.
  if (!frame::IsAnnotSelected(view, annot)) {
    frame::SelectAnnotation(AcroView::GetPageViewDocument(view), annot);
  }
  // Checked again rather than assumed, so that handles are drawn only for a fold the selection
  // really took.
  if (frame::IsAnnotSelected(view, annot)) CornerFoldSelected(handler, annot, view);
  return 1;
}

void CornerFoldSelected(AnnotHandlerRecord*, Annot annot, PageView view) {
  // A negative index means the fold is not on the page the view shows, and nothing is drawn.
  if (frame::AnnotIndexOnViewPage(view, annot) < 0) return;
  FixedRect rect{};
  PDModel::GetAnnotRect(annot, &rect);
  DeviceRect device{};
  // The annotation's page rectangle is turned into device space so that the handles sit on the
  // fold as it is drawn.
  AcroView::PageRectToDevice(view, &rect, &device);
  DrawFoldSelectionHandles(view, &device, frame::HandleDrawing::kFill);
}

void CornerFoldDeselected(AnnotHandlerRecord* handler, Annot annot, PageView view) {
  if (frame::AnnotIndexOnViewPage(view, annot) < 0) return;
  DeviceRect device{};
  frame::GetAnnotViewRect(handler, view, annot, &device);
  // The same growth PlaceCornerFold invalidates after adding a fold, so the redraw also covers
  // what was painted around the square.
  const DeviceRect grown = FoldRedrawArea(device);
  DrawFoldSelectionHandles(view, &grown, frame::HandleDrawing::kRedraw);
  AcroView::InvalidateRect(view, &grown);
}

void DrawCornerFoldAnnotation(AnnotHandlerRecord* handler, Annot annot, PageView view) {
  if (AcroView::GetPageViewDocument(view) == nullptr) return;
  Color saved{};
  AcroView::GetPageViewColor(view, &saved);
  // A fold whose key value equals the null object is not drawn, but the saved colour is still set
  // back below.
  if (!Cos::ObjectsEqual(frame::GetAnnotDictValue(annot, frame::PlugInName()), Cos::NewNull())) {
    DeviceRect device{};
    AcroView::GetAnnotDeviceRect(view, annot, &device);
    DrawCornerFold(view, &device);
    if (frame::IsAnnotSelected(view, annot)) CornerFoldSelected(handler, annot, view);
  }
  AcroView::SetPageViewColor(view, &saved);
}

void DrawCornerFold(PageView view, const DeviceRect* rect) {
  // The port supplies the window the flap bitmap is painted into.
  frame::HeldPagePort port(view, frame::HeldPagePort::Focus::kKeep);
  HWND window = port.Window();
  if (window == nullptr || AcroView::GetPageViewPage(view) == nullptr) return;

  Color saved{};
  AcroView::GetPageViewColor(view, &saved);
  const Color fill = FillColor();
  AcroView::SetPageViewColor(view, &fill);
  // The background covers the square and a margin at its top and right. It is painted through the
  // view before the bitmap goes on top.
  const DeviceRect background = FoldBackgroundArea(*rect);
  AcroView::FillRect(view, &background);

  DeviceRect aperture{};
  AcroView::GetPageViewAperture(view, &aperture);
  RECT client{};
  ::GetClientRect(window, &client);
  // Device coordinates are relative to the view's aperture, so subtracting its corner and adding
  // the client corner gives window pixels. Example: rect left 250, aperture left 50 and client
  // left 0 give x0 = 200.
  const int x0 = rect->left - aperture.left + client.left;
  const int y0 = rect->top - aperture.top + client.top;
  DrawFlapPicture(window, x0, y0, rect->right - rect->left, rect->bottom - rect->top);

  // Restores the colour that was in use before the background fill.
  AcroView::SetPageViewColor(view, &saved);
}

void DrawFoldSelectionHandles(PageView view, const DeviceRect* rect, frame::HandleDrawing drawing) {
  frame::DrawHandles(view, FoldHandleSquares(*rect), drawing);
}

}  // namespace ombra::foldnook
