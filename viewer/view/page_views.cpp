/*
 * Keeps one page view per open document in the Views().pageViews table, made on first request by
 * PageViewFor and removed by DropPageView, and answers the AcroView page view operations through
 * it. A change of page or zoom marks the whole aperture pending; DrawPending turns the pending
 * rectangles into redraw entries, runs the annotation handlers' Draw procedures over that area and
 * then raises the drawn notification. Before each entry is added to the drawing log, the
 * platform's records of the view's window are moved into it, so the log keeps the order things
 * were drawn in. Every coordinate conversion goes through GeometryOf, which is built from the
 * current page's crop box and the zoom.
 */
#include "viewer/doc/fixed_values.h"
#include "viewer/view/page_views.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "platform/gdi.h"
#include "viewer/core/atoms.h"
#include "viewer/core/callbacks.h"
#include "viewer/core/host_error.h"
#include "viewer/core/op_impls.h"
#include "viewer/core/viewer_state.h"
#include "viewer/doc/documents.h"
#include "viewer/ui/notifications.h"
#include "viewer/view/annot_handlers.h"
#include "viewer/view/page_window.h"
#include "viewer/view/view_state.h"

namespace ombra::viewer {

namespace {

// Edges are inclusive: rectangles that only share an edge (a.right == b.left) count as touching.
// The test expects normalised rectangles, which Invalidate ensures for the pending area.
bool Intersects(const DeviceRect& a, const DeviceRect& b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

// The handlers' Draw procedures for the annotations of the view's page that
// touch the drawn area, bottom to top.
void DrawHandledAnnots(PageViewObject& view, const std::vector<DeviceRect>& area) {
  const PageView handle = HandleOf(view);
  const Page page = CurrentPage(view);
  // The count is read once. The loop stops early if a handler changes the page, so a later change
  // to the annotation list is not walked.
  const Int32 count = impl::PDModel::GetAnnotCount(page);
  for (Int32 i = 0; i < count; ++i) {
    const Annot annot = impl::PDModel::GetAnnot(page, i);
    const RegisteredAnnotHandler* handler = HandlerForAnnot(annot);
    if (handler == nullptr) continue;
    // Annotations with no registered handler, or whose handler has no Draw procedure, are skipped.
    auto draw = CallbackAs<AnnotDrawProc>(handler->words.draw);
    if (draw == nullptr) continue;
    AnnotHandlerRecord* record = handler->record;
    const DeviceRect rect = AnnotDeviceRect(handle, annot);
    // An annotation is drawn only if its device rectangle touches at least one drawn rectangle.
    if (std::none_of(area.begin(), area.end(),
                     [&](const DeviceRect& r) { return Intersects(r, rect); })) {
      continue;
    }
    // Dispatch receives a description of the call for its own use; the Draw procedure gets the
    // handler's record, the annotation and the view's handle.
    Dispatch("the Draw procedure of an annotation handler",
             [&] { draw(record, annot, handle); });
    // The handler may have closed the document or changed the page.
    if (FindPageView(view.doc) != &view || CurrentPage(view) != page) return;
  }
}

}  // namespace

PageViewObject& PageViewFor(ViewDoc doc) {
  // Checked before the lookup, so a closed document never gets a view made for it.
  if (!IsOpenDocument(doc)) RaiseHostError(kErrBadArgument, "not an open document");
  auto& views = Views().pageViews;
  auto it = views.find(doc);
  if (it != views.end()) return *it->second;
  auto view = std::make_unique<PageViewObject>();
  view->doc = doc;
  // The window takes the document's title and may be null when the platform cannot make it; the
  // view is made either way.
  view->window = NewPageWindow(DocTitle(doc));
  // The reference is taken before the owning pointer moves into the map. The object lives on the
  // heap, so its address stays the same.
  PageViewObject& made = *view;
  // Registering the address is what lets ExpectPageView accept the handle later.
  RegisterViewHandle(&made, ViewHandleKind::kPageView);
  views.emplace(doc, std::move(view));
  return made;
}

PageViewObject* FindPageView(ViewDoc doc) {
  auto& views = Views().pageViews;
  auto it = views.find(doc);
  return it == views.end() ? nullptr : it->second.get();
}

PageViewObject& ExpectPageView(PageView view) {
  return Expect<PageViewObject>(view, ViewHandleKind::kPageView, "page view");
}

PageView HandleOf(const PageViewObject& view) {
  // The handle is simply the object's address; ExpectPageView turns it back into the object by
  // checking it against the registered handles.
  return reinterpret_cast<PageView>(const_cast<PageViewObject*>(&view));
}

DeviceRect ApertureOf(const PageViewObject&) {
  return DeviceRect{0, 0, kApertureWidth, kApertureHeight};
}

Page CurrentPage(const PageViewObject& view) {
  return PageOf(ModelOf(view.doc), view.pageNumber);
}

ViewGeometry GeometryOf(const PageViewObject& view) {
  const PageRect crop = PageCropBox(CurrentPage(view));
  // The page origin is the crop box's left and top, so the view follows the crop box of whatever
  // page is current.
  return ViewGeometry{ToFixed(crop.left), ToFixed(crop.top), view.zoom};
}

void TurnToPage(PageViewObject& view, Int32 pageNumber) {
  const Int32 count = PageCountOf(ModelOf(view.doc));
  if (pageNumber < 0 || pageNumber >= count) {
    // The message counts pages from 1. For example, pageNumber 5 in a 3-page document reads "page
    // 6 is not in the document (it has 3 pages)". The widening keeps the +1 from overflowing an
    // Int32.
    RaiseHostError(kErrBadPage, "page " + std::to_string(static_cast<long long>(pageNumber) + 1) +
                                    " is not in the document (it has " + std::to_string(count) +
                                    " pages)");
  }
  if (pageNumber == view.pageNumber) return;
  view.pageNumber = pageNumber;
  // Earlier rectangles are dropped, because the whole aperture that follows covers them.
  view.pending.clear();
  Invalidate(view, ApertureOf(view));
}

void SetZoom(PageViewObject& view, Fixed zoom) {
  // Both bounds are inclusive; kMinZoom is kFixedOne / 100.
  if (zoom < kMinZoom || zoom > kMaxZoom) {
    RaiseHostError(kErrBadArgument, "a zoom must lie between 0.01 and 64");
  }
  if (zoom == view.zoom) return;
  view.zoom = zoom;
  view.pending.clear();
  Invalidate(view, ApertureOf(view));
}

void Invalidate(PageViewObject& view, const DeviceRect& rect) {
  // Swapped corners are put in order, so {10, 50, 0, 20} becomes {0, 20, 10, 50}. Rectangles are
  // neither merged nor deduplicated.
  DeviceRect r{std::min(rect.left, rect.right), std::min(rect.top, rect.bottom),
               std::max(rect.left, rect.right), std::max(rect.top, rect.bottom)};
  view.pending.push_back(r);
}

void DrawPending(PageViewObject& view) {
  if (view.pending.empty()) return;
  std::vector<DeviceRect> area;
  // The swap empties pending before any handler runs. Rectangles that handlers invalidate during
  // this pass wait for the next call.
  area.swap(view.pending);
  for (const DeviceRect& r : area) {
    DrawEntry entry;
    entry.kind = DrawEntry::Kind::kRedraw;
    entry.rect = r;
    entry.color = view.color;
    AppendDrawing(view, entry);
  }
  // Only passes that had something pending are counted.
  ++view.drawPasses;
  // The document is copied out first because a handler may drop this view. If the view is no
  // longer the document's view, no notification is raised.
  const ViewDoc doc = view.doc;
  DrawHandledAnnots(view, area);
  if (FindPageView(doc) != &view) return;
  RaisePageViewDrawn(HandleOf(view));
}

namespace {

// Adds an entry to the log, letting the oldest go beyond the limit.
void Keep(DrawingLog& log, DrawEntry entry) {
  log.entries.push_back(std::move(entry));
  // The log holds at most kDrawingLogLimit entries. Each push past that drops the oldest entry and
  // adds one to dropped.
  if (log.entries.size() > kDrawingLogLimit) {
    log.entries.pop_front();
    ++log.dropped;
  }
}

// Moves the platform's records of the view's window into the log (those
// the window let go count as let go by the log).
void CollectWindowDrawing(PageViewObject& view) {
  // Without a live window there is nothing to collect; a dead window's records are not read.
  if (view.window == nullptr || !IsLiveWindow(view.window)) return;
  std::size_t dropped = 0;
  for (const platform::DrawingRecord& record : platform::TakeDrawing(view.window, false, &dropped)) {
    DrawEntry entry;
    entry.kind = DrawEntry::Kind::kGdi;
    entry.gdi = platform::FormatDrawing(record);
    Keep(view.drawing, std::move(entry));
  }
  // Records the platform let go before collection are added to the log's own dropped count.
  view.drawing.dropped += dropped;
}

}  // namespace

void AppendDrawing(PageViewObject& view, DrawEntry entry) {
  // Collecting first places whatever was drawn on the window so far ahead of the new entry.
  CollectWindowDrawing(view);
  Keep(view.drawing, std::move(entry));
}

std::vector<DrawEntry> TakeDrawingLog(PageViewObject& view, std::size_t* dropped) {
  CollectWindowDrawing(view);
  DrawingLog taken;
  // The swap leaves the view with an empty log and a zero dropped count. The caller receives the
  // count only if it passes a slot for it.
  std::swap(taken, view.drawing);
  if (dropped != nullptr) *dropped = taken.dropped;
  return std::vector<DrawEntry>(std::make_move_iterator(taken.entries.begin()),
                                std::make_move_iterator(taken.entries.end()));
}

PageViewHolds CurrentPageViewHolds() {
  PageViewHolds holds;
  for (const auto& [doc, view] : Views().pageViews) {
    holds.editsOpen += view->editDepth;
    holds.ports += view->ports.size();
  }
  return holds;
}

void DropPageView(ViewDoc doc) {
  auto& views = Views().pageViews;
  auto it = views.find(doc);
  if (it == views.end()) return;
  // The object is moved out before the map entry is erased, so it stays alive while its handle is
  // forgotten and its window destroyed. It is freed on return, together with its ports and log.
  std::unique_ptr<PageViewObject> view = std::move(it->second);
  views.erase(it);
  ForgetViewHandle(view.get());
  DestroyPageWindow(view->window);
}

// ---------------------------------------------------------------------------
// AcroView operations
// ---------------------------------------------------------------------------

namespace impl::AcroView {

PageView GetPageView(ViewDoc doc) { return HandleOf(PageViewFor(doc)); }

ViewDoc GetPageViewDocument(PageView view) { return ExpectPageView(view).doc; }

void GetPageViewAperture(PageView view, DeviceRect* out) {
  const PageViewObject& v = ExpectPageView(view);
  if (out == nullptr) RaiseHostError(kErrBadArgument, "GetPageViewAperture: no rectangle given");
  *out = ApertureOf(v);
}

Page GetPageViewPage(PageView view) { return CurrentPage(ExpectPageView(view)); }

Fixed GetPageViewZoom(PageView view) { return ExpectPageView(view).zoom; }

Int32 GetPageViewPageNumber(PageView view) { return ExpectPageView(view).pageNumber; }

void GoToPage(PageView view, Int32 pageNumber) { TurnToPage(ExpectPageView(view), pageNumber); }

Dest MakeDestFromView(PageView view, Atom fitType, Doc doc) {
  PageViewObject& v = ExpectPageView(view);
  // The destination's rectangle is the whole aperture expressed in page space.
  const FixedRect visible = DeviceRectToPageRect(GeometryOf(v), ApertureOf(v));
  return impl::PDModel::NewDest(doc, CurrentPage(v), fitType, &visible, v.zoom, v.pageNumber);
}

void PagePointToDevice(PageView view, const FixedPoint* point, Int16* x, Int16* y) {
  // The handle is checked before the pointers, so a bad handle raises even when pointers are
  // missing too.
  const PageViewObject& v = ExpectPageView(view);
  if (point == nullptr || x == nullptr || y == nullptr) {
    RaiseHostError(kErrBadArgument, "PagePointToDevice: a point or an out slot is missing");
  }
  PagePointToDevicePoint(GeometryOf(v), *point, x, y);
}

void DevicePointToPage(PageView view, Int16 x, Int16 y, FixedPoint* out) {
  const PageViewObject& v = ExpectPageView(view);
  if (out == nullptr) RaiseHostError(kErrBadArgument, "DevicePointToPage: no out slot given");
  *out = DevicePointToPagePoint(GeometryOf(v), x, y);
}

void PageRectToDevice(PageView view, const FixedRect* rect, DeviceRect* out) {
  const PageViewObject& v = ExpectPageView(view);
  if (rect == nullptr || out == nullptr) {
    RaiseHostError(kErrBadArgument, "PageRectToDevice: a rectangle is missing");
  }
  *out = PageRectToDeviceRect(GeometryOf(v), *rect);
}

void DeviceRectToPage(PageView view, const DeviceRect* rect, FixedRect* out) {
  const PageViewObject& v = ExpectPageView(view);
  if (rect == nullptr || out == nullptr) {
    RaiseHostError(kErrBadArgument, "DeviceRectToPage: a rectangle is missing");
  }
  *out = DeviceRectToPageRect(GeometryOf(v), *rect);
}

}  // namespace impl::AcroView

}  // namespace ombra::viewer
