// Drawing in a page view: the drawing colour, the recorded fills and
// outlines, invalidation and drawing, page edits and ports.
#include <algorithm>

#include "viewer/core/host_error.h"
#include "viewer/core/op_impls.h"
#include "viewer/doc/documents.h"
#include "viewer/view/page_views.h"
#include "viewer/view/page_window.h"

namespace ombra::viewer::impl::AcroView {

namespace {

// Hands back the caller's own rectangle; a null pointer raises a bad-argument error.
const DeviceRect& ExpectRect(const DeviceRect* rect, const char* op) {
  if (rect == nullptr) RaiseHostError(kErrBadArgument, std::string(op) + ": no rectangle given");
  return *rect;
}

}  // namespace

void GetPageViewColor(PageView view, Color* out) {
  const PageViewObject& v = ExpectPageView(view);
  if (out == nullptr) RaiseHostError(kErrBadArgument, "GetPageViewColor: no colour slot given");
  *out = v.color;
}

// The colour set here is what later fills and outlines of this view take.
void SetPageViewColor(PageView view, const Color* color) {
  PageViewObject& v = ExpectPageView(view);
  if (color == nullptr) RaiseHostError(kErrBadArgument, "SetPageViewColor: no colour given");
  v.color = *color;
}

void FillRect(PageView view, const DeviceRect* rect) {
  PageViewObject& v = ExpectPageView(view);
  DrawEntry entry;
  entry.kind = DrawEntry::Kind::kFill;
  // The fill keeps the view's colour at this moment, so a later SetPageViewColor leaves recorded
  // entries unchanged.
  entry.rect = ExpectRect(rect, "FillRect");
  entry.color = v.color;
  AppendDrawing(v, entry);
}

void DrawRectOutline(PageView view, const DeviceRect* rect, Int32 lineWidth, Fixed*,
                     Int32 dashCount) {
  PageViewObject& v = ExpectPageView(view);
  DrawEntry entry;
  entry.kind = DrawEntry::Kind::kOutline;
  entry.rect = ExpectRect(rect, "DrawRectOutline");
  entry.color = v.color;
  entry.lineWidth = lineWidth;
  entry.dashCount = dashCount;
  AppendDrawing(v, entry);
}

void InvalidateRect(PageView view, const DeviceRect* rect) {
  Invalidate(ExpectPageView(view), ExpectRect(rect, "InvalidateRect"));
}

// Draws whatever areas of the view were invalidated but not yet drawn.
void DrawNow(PageView view) { DrawPending(ExpectPageView(view)); }

void BeginPageEdit(PageView view) {
  PageViewObject& v = ExpectPageView(view);
  // editDepth counts nesting and goes back down in EndPageEdit, while editsBegun counts every
  // begin and is not lowered here.
  ++v.editDepth;
  ++v.editsBegun;
}

void EndPageEdit(PageView view) {
  PageViewObject& v = ExpectPageView(view);
  // An unmatched end raises an error, so the depth never drops below zero.
  if (v.editDepth == 0) RaiseHostError(kErrBadArgument, "EndPageEdit without BeginPageEdit");
  --v.editDepth;
}

void* AcquirePageViewPort(PageView view) {
  PageViewObject& v = ExpectPageView(view);
  // The platform drops its windows when it is reset: the view gets a new one.
  if (!IsLiveWindow(v.window)) v.window = NewPageWindow(DocTitle(v.doc));
  // The view owns the port; the raw pointer returned stays valid until ReleasePageViewPort erases
  // it from the view's list.
  auto port = std::make_unique<PagePort>();
  port->window = v.window;
  port->view = view;
  void* record = port.get();
  v.ports.push_back(std::move(port));
  return record;
}

void ReleasePageViewPort(PageView view, void* port) {
  PageViewObject& v = ExpectPageView(view);
  auto it = std::find_if(v.ports.begin(), v.ports.end(),
                         [&](const std::unique_ptr<PagePort>& p) { return p.get() == port; });
  // A pointer not in this view's list, including one already released, raises an error.
  if (it == v.ports.end()) {
    RaiseHostError(kErrBadArgument, "ReleasePageViewPort: not a port of this page view");
  }
  v.ports.erase(it);
}

}  // namespace ombra::viewer::impl::AcroView
