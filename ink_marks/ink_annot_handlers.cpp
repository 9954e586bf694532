#include "ink_marks/ink_annot_handlers.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "frame/annot/annot_dict.h"
#include "frame/annot/annot_handler.h"
#include "frame/annot/annot_selection.h"
#include "frame/annot/page_port.h"
#include "ink_marks/ink_points.h"
#include "ink_marks/ink_segment.h"
#include "ink_marks/ink_selection.h"

namespace ombra::scribbet {

namespace {

constexpr UInt32 kCurrentRecordFlags = 0x10000;
constexpr const char kInkKey[] = "ColorInk";

bool DeviceRectsEqual(const DeviceRect& a, const DeviceRect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// The mark's "ColorInk" array, or the null object.
CosObj InkArrayOf(Annot annot) { return frame::GetAnnotDictValue(annot, kInkKey); }

bool IsNull(CosObj obj) { return Cos::ObjectsEqual(obj, Cos::NewNull()) != 0; }

Fixed ClampedFixed(std::int64_t value) {
  return static_cast<Fixed>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

// Sum and difference computed wide and held at the Fixed range, so that a
// point or corner at its edge (-32768.0 is the smallest Fixed) neither wraps
// nor overflows.
Fixed AddFixed(Fixed a, Fixed b) { return ClampedFixed(std::int64_t{a} + b); }
Fixed SubtractFixed(Fixed a, Fixed b) { return ClampedFixed(std::int64_t{a} - b); }

// Moves every point of the array by a displacement in page units; only
// elements that already hold a point are written.
void MoveInkPoints(CosDoc cosDoc, CosObj ink, FixedPoint delta) {
  for (const InkPoint& p : ReadInkPoints(ink)) {
    Cos::PutArrayElement(ink, p.element, Cos::NewFixed(cosDoc, 0, AddFixed(p.point.x, delta.x)));
    Cos::PutArrayElement(ink, p.element + 1, Cos::NewFixed(cosDoc, 0, AddFixed(p.point.y, delta.y)));
  }
}

void DrawInkPoints(ViewDoc doc, PageView view, CosObj ink, Fixed zoomedPen, const Color& color) {
  bool first = true;
  DeviceRect segment{};
  for (const InkPoint& p : ReadInkPoints(ink)) {
    Int16 x = 0, y = 0;
    AcroView::PagePointToDevice(view, &p.point, &x, &y);
    segment.right = x;
    segment.bottom = y;
    if (!first) {
      DrawInkSegment(doc, &segment, zoomedPen, color.value[0], color.value[1], color.value[2]);
    }
    first = false;
    segment.left = x;
    segment.top = y;
  }
}

}  // namespace

Bool16 RegisterInkAnnotHandlers() {
  frame::AnnotHandlerProcs procs;
  procs.click = &ClickInkAnnotation;
  procs.deselected = &InkAnnotDeselected;
  procs.selected = &InkAnnotSelected;
  procs.draw = &DrawInkAnnotation;
  procs.currentFlags = kCurrentRecordFlags;
  procs.valueProcAnswersOne = true;
  return frame::RegisterAnnotHandlers(procs);
}

void DrawInkAnnotation(AnnotHandlerRecord*, Annot annot, PageView view) {
  frame::HeldPagePort port(view, frame::HeldPagePort::Focus::kLendToPortWindow);
  Color saved{};
  AcroView::GetPageViewColor(view, &saved);
  ViewDoc doc = AcroView::GetPageViewDocument(view);
  if (doc == nullptr) return;
  const CosObj ink = InkArrayOf(annot);
  if (IsNull(ink)) return;

  const Fixed zoomedPen = AcroSupport::MultiplyFixed(InkPenWidth(ink), AcroView::GetPageViewZoom(view));
  Color color{};
  PDModel::GetAnnotColor(annot, &color);
  AcroView::SetPageViewColor(view, &color);
  FixedRect rect{};
  PDModel::GetAnnotRect(annot, &rect);
  DeviceRect device{};
  AcroView::PageRectToDevice(view, &rect, &device);

  DrawInkPoints(doc, view, ink, zoomedPen, color);

  AcroView::SetPageViewColor(view, &saved);
  if (frame::IsAnnotSelected(view, annot)) DrawSelectionHandles(view, &device, frame::HandleDrawing::kFill);
}

Bool16 ClickInkAnnotation(AnnotHandlerRecord* handler, Annot annot, PageView view, Int16 x,
                          Int16 y, Int16, Int16) {
  if (view == nullptr) return 0;
  ViewDoc doc = AcroView::GetPageViewDocument(view);
  // Without memory for the selection block the mark is not selected; the
  // click goes on.
  if (!frame::IsAnnotSelected(view, annot)) frame::SelectAnnotation(doc, annot);

  DeviceRect start{};
  DeviceRect moved{};
  if (AcroView::IsMouseButtonDown()) {
    frame::GetAnnotViewRect(handler, view, annot, &start);
    moved = start;
    AcroView::DragExistingRect(view, x, y, &start, &moved, 0, 0);
    if (!DeviceRectsEqual(moved, start)) {
      FixedRect rect{};
      AcroView::DeviceRectToPage(view, &moved, &rect);
      PDModel::SetAnnotRect(annot, &rect);
    }
  }

  if (doc == nullptr) return 0;
  const CosObj ink = InkArrayOf(annot);
  if (IsNull(ink)) return 0;
  // A click that did not move the mark leaves its points exactly as stored.
  if (moved.left == start.left && moved.top == start.top) return 1;

  // The displacement in page units, once: the moved start corner minus the
  // start corner. Every point moves by it, so no point is rounded to the
  // pixel grid of the zoom.
  FixedPoint from{}, to{};
  AcroView::DevicePointToPage(view, start.left, start.top, &from);
  AcroView::DevicePointToPage(view, moved.left, moved.top, &to);
  const FixedPoint delta{SubtractFixed(to.x, from.x), SubtractFixed(to.y, from.y)};
  MoveInkPoints(PDModel::GetCosDoc(AcroView::GetDocModel(doc)), ink, delta);
  return 1;
}

void InkAnnotSelected(AnnotHandlerRecord* handler, Annot annot, PageView view) {
  if (frame::AnnotIndexOnViewPage(view, annot) < 0) return;
  DeviceRect rect{};
  frame::GetAnnotViewRect(handler, view, annot, &rect);
  const DeviceRect grown = GrownRect(rect, SelectionGrowth(rect));
  AcroView::InvalidateRect(view, &grown);
  DrawInkAnnotation(handler, annot, view);
}

void InkAnnotDeselected(AnnotHandlerRecord* handler, Annot annot, PageView view) {
  if (frame::AnnotIndexOnViewPage(view, annot) < 0) return;
  DeviceRect rect{};
  frame::GetAnnotViewRect(handler, view, annot, &rect);
  DrawSelectionHandles(view, &rect, frame::HandleDrawing::kRedraw);
}

}  // namespace ombra::scribbet
