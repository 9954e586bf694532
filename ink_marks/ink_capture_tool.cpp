#include "ink_marks/ink_capture_tool.h"

#include "frame/annot/annot_dict.h"
#include "frame/annot/annot_selection.h"
#include "frame/annot/annot_stamp.h"
#include "frame/tool/tool_layer.h"
#include "ink_marks/ink_pen.h"
#include "ink_marks/ink_points.h"
#include "ink_marks/ink_segment.h"
#include "ink_marks/ink_selection.h"
#include "ink_marks/ink_settings.h"
#include "ink_marks/stroke_box.h"

namespace ombra::scribbet {

namespace {

constexpr Int32 kModifierOverAnnots = 0x01;
constexpr Int16 kHandOverMargin = 10;
constexpr Int32 kInitialArraySize = 100;

Color InkColor() {
  return Color{kColorSpaceRGB, {gInkSettings.red, gInkSettings.green, gInkSettings.blue, 0}};
}

// The press belongs to the annotation under the pointer: it becomes the
// selection and its surroundings are redrawn. Answers the click
// procedure's answer.
Bool16 HandOverToAnnotation(PageView view, ViewDoc doc, Annot annot) {
  AcroView::ClearSelection(doc, 1);
  if (!frame::SelectAnnotation(doc, annot)) return 1;
  DeviceRect rect{};
  AcroView::GetAnnotDeviceRect(view, annot, &rect);
  const DeviceRect grown = GrownRect(rect, kHandOverMargin);
  AcroView::InvalidateRect(view, &grown);
  return 0;
}

// The stroke being recorded: its "ColorInk" array and device box.
struct Stroke {
  CosDoc cosDoc = nullptr;
  CosObj ink{};
  Int32 next = kFirstPointElement;  // the element of the next point's x
  bool empty = true;
  DeviceRect segment{};  // its end is the last recorded device point
  DeviceRect box{};

  void Put(Int32 index, Fixed value) {
    Cos::PutArrayElement(ink, index, Cos::NewFixed(cosDoc, 0, value));
  }
};

// Follows the pointer while the button is down, recording each new device
// position and drawing each new segment at once.
void RecordStroke(PageView view, ViewDoc doc, const Color& ink, Stroke& stroke) {
  const Fixed penWidth = gInkSettings.penwidth * kFixedOne;
  const Fixed zoomedPen = AcroSupport::MultiplyFixed(penWidth, AcroView::GetPageViewZoom(view));
  const Int16 boxMargin = RoundedPenPixels(zoomedPen);
  while (stroke.next < kMaxInkElements && AcroView::IsMouseButtonDown()) {
    Int16 x = 0, y = 0;
    AcroView::GetMousePosition(view, &x, &y);
    if (!stroke.empty && x == stroke.segment.right && y == stroke.segment.bottom) continue;
    FixedPoint point{};
    AcroView::DevicePointToPage(view, x, y, &point);
    stroke.Put(stroke.next, point.x);
    stroke.Put(stroke.next + 1, point.y);
    stroke.next += 2;
    stroke.segment.right = x;
    stroke.segment.bottom = y;
    if (stroke.empty) {
      stroke.segment.left = x;
      stroke.segment.top = y;
      stroke.box = StrokeBoxOfPoint(x, y);
      stroke.empty = false;
      continue;
    }
    AcroView::SetPageViewColor(view, &ink);
    DrawInkSegment(doc, &stroke.segment, zoomedPen, gInkSettings.red, gInkSettings.green,
                   gInkSettings.blue);
    GrowStrokeBox(stroke.box, stroke.segment, boxMargin);
    stroke.segment.left = x;
    stroke.segment.top = y;
  }
}

void AddInkMark(PageView view, Page page, const Stroke& stroke, const Color& ink) {
  AcroView::BeginPageEdit(view);
  FixedRect rect{};
  DeviceBoxToPageRect(view, &stroke.box, &rect);
  const Annot annot =
      PDModel::AddNewAnnot(page, PDModel::GetAnnotCount(page) - 1, frame::GetToolType(), &rect);
  if (PDModel::IsAnnotValid(annot)) {
    frame::PutAnnotDictValue(annot, "ColorInk", stroke.ink);
    PDModel::SetAnnotColor(annot, &ink);
    frame::StampAnnotation(annot, gInkSettings.information);
  }
  AcroView::EndPageEdit(view);
}

// The click with the ink colour as the view's drawing colour; the caller
// gives the view its own colour back.
Bool16 CaptureWithInkColor(PageView view, Int16 x, Int16 y, const Color& ink) {
  ViewDoc doc = AcroView::GetPageViewDocument(view);
  if (doc == nullptr) return 0;
  Page page = AcroView::GetPageViewPage(view);
  if (page == nullptr) return 0;

  if ((AcroView::GetModifierKeys() & kModifierOverAnnots) == 0) {
    Annot annot{};
    if (AcroView::FindAnnotAtPoint(view, x, y, &annot)) return HandOverToAnnotation(view, doc, annot);
  }
  AcroView::ClearSelection(doc, 1);

  Stroke stroke;
  stroke.cosDoc = PDModel::GetCosDoc(AcroView::GetDocModel(doc));
  stroke.ink = Cos::NewArray(stroke.cosDoc, 0, kInitialArraySize);
  if (Cos::ObjectsEqual(stroke.ink, Cos::NewNull())) return 0;
  stroke.Put(0, gInkSettings.penwidth * kFixedOne);
  stroke.Put(1, gInkSettings.red);
  stroke.Put(2, gInkSettings.green);
  stroke.Put(3, gInkSettings.blue);

  RecordStroke(view, doc, ink, stroke);
  // The button came up before a position was read: there is no stroke to keep.
  if (stroke.empty) return 1;
  AddInkMark(view, page, stroke, ink);
  return 1;
}

}  // namespace

Bool16 CaptureInkStroke(ToolRecord*, PageView view, Int16 x, Int16 y, Int16, Int16) {
  Color saved{};
  AcroView::GetPageViewColor(view, &saved);
  const Color ink = InkColor();
  AcroView::SetPageViewColor(view, &ink);
  const Bool16 answer = CaptureWithInkColor(view, x, y, ink);
  AcroView::SetPageViewColor(view, &saved);
  return answer;
}

void DeviceBoxToPageRect(PageView view, const DeviceRect* box, FixedRect* out) {
  FixedPoint first{}, second{};
  AcroView::DevicePointToPage(view, box->left, box->top, &first);
  AcroView::DevicePointToPage(view, box->right, box->bottom, &second);
  out->left = first.x;
  out->top = second.y;
  out->right = second.x;
  out->bottom = first.y;
}

}  // namespace ombra::scribbet
