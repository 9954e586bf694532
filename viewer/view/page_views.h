// Page views: one per document window, showing one page at a time.
//
// A page view is made the first time AcroView.GetPageView asks for the
// document's view and dropped when the document closes. It starts on the
// first page at zoom 1.0 with black as its drawing colour. Its aperture (the
// window's drawing area) is kApertureWidth x kApertureHeight device pixels
// with its origin at (0, 0); the page is laid out as coordinates.h says.
//
// The page handle a view answers (GetPageViewPage) is the document's own
// page record: it stays valid as long as the document is open, and the
// caller neither acquires nor releases it.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "frame/host/host_api.h"
#include "viewer/view/coordinates.h"

namespace ombra::viewer {

inline constexpr Int16 kApertureWidth = 800;
inline constexpr Int16 kApertureHeight = 1000;

// Zoom factors a page view accepts, as Fixed: 1/100 to 64.
inline constexpr Fixed kMinZoom = kFixedOne / 100;
inline constexpr Fixed kMaxZoom = 64 * kFixedOne;

// One entry of a page view's drawing log: the host's own drawing (fills,
// outlines, redraws) and, in the order drawn, what plug-ins drew with the
// platform's graphics on the view's window (kGdi, printed by the platform's
// FormatDrawing, in window pixels).
struct DrawEntry {
  enum class Kind { kFill, kOutline, kRedraw, kGdi };
  Kind kind = Kind::kFill;
  DeviceRect rect{};
  Color color{};         // the drawing colour at the time (fill, outline)
  Int32 lineWidth = 0;   // outline
  Int32 dashCount = 0;   // outline
  std::string gdi;       // kGdi: the platform's line for the record
};

// The record AcquirePageViewPort answers. Its first word is the page view's
// platform window, as plug-ins that draw with the platform's graphics read it.
struct PagePort {
  HWND window = nullptr;
  PageView view = nullptr;
};
static_assert(offsetof(PagePort, window) == 0);

struct PageViewObject {
  ViewDoc doc = nullptr;
  Int32 pageNumber = 0;
  Fixed zoom = kFixedOne;
  Color color{kColorSpaceRGB, {0, 0, 0, 0}};
  HWND window = nullptr;                        // the view's platform window
  std::vector<DrawEntry> drawing;               // since the last TakeDrawingLog
  std::vector<DeviceRect> pending;              // invalidated, not yet drawn
  Int32 drawPasses = 0;                         // DrawNow calls that drew
  Int32 editDepth = 0;                          // BeginPageEdit minus EndPageEdit
  Int32 editsBegun = 0;                         // BeginPageEdit calls
  std::vector<std::unique_ptr<PagePort>> ports; // acquired, not yet released
};

// The view of an open document, made on first use.
PageViewObject& PageViewFor(ViewDoc doc);
// The view of a document when it has one (never makes one).
PageViewObject* FindPageView(ViewDoc doc);
// The view behind a handle; raises kErrBadArgument for a handle that is not
// a live page view.
PageViewObject& ExpectPageView(PageView view);
PageView HandleOf(const PageViewObject& view);

DeviceRect ApertureOf(const PageViewObject& view);
ViewGeometry GeometryOf(const PageViewObject& view);
Page CurrentPage(const PageViewObject& view);

// Turns the view to a 0-based page (kErrBadPage outside the document); a
// change of page invalidates the whole aperture.
void TurnToPage(PageViewObject& view, Int32 pageNumber);
// Sets the zoom (kErrBadArgument outside kMinZoom..kMaxZoom); a change
// invalidates the whole aperture.
void SetZoom(PageViewObject& view, Fixed zoom);

// Adds a rectangle to the view's pending area.
void Invalidate(PageViewObject& view, const DeviceRect& rect);
// Draws what is pending: a redraw entry per pending rectangle in the log,
// the annotation handlers' draw procedures for the page's annotations, then
// notification 13. Nothing pending: nothing happens.
void DrawPending(PageViewObject& view);

// Appends to the view's drawing log, after what was drawn on its window
// with the platform's graphics until now.
void AppendDrawing(PageViewObject& view, DrawEntry entry);

// The drawing log since the last call, which empties it.
std::vector<DrawEntry> TakeDrawingLog(PageViewObject& view);

// Over every page view: the page edits open (BeginPageEdit not yet ended)
// and the ports acquired and not released.
struct PageViewHolds {
  Int32 editsOpen = 0;
  std::size_t ports = 0;
};
PageViewHolds CurrentPageViewHolds();

// Drops the view of a closing document: its ports and log go with it.
void DropPageView(ViewDoc doc);

}  // namespace ombra::viewer
