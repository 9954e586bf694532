/*
 * Outlines the links on a page that have no visible border, and toggles that display. The
 * page-drawn notification calls DrawLinkOutlines, which walks every annotation of the page and
 * outlines the borderless links in the settings' colour and pen width. The toggle flips the
 * in-memory shown flag in gLinkDisplaySettings and redraws the front view, so the handler runs
 * again with the new flag. Each draw reads the global record afresh.
 */
#include "link_outlines/link_display.h"

#include <cstring>

#include "frame/annot/annot_subtype.h"
#include "frame/host/binding.h"
#include "link_outlines/link_display_settings.h"

namespace ombra::wirelamp {

namespace {

// A link with no visible border: subtype exactly "Link" and border width 0.
// An annotation without a subtype is no link.
bool IsBorderlessLink(Annot annotation) {
  if (std::strcmp(frame::AnnotSubtypeText(annotation), "Link") != 0) return false;
  BorderRecord border{};
  PDModel::GetLinkBorder(annotation, &border);
  return border.width == 0;
}

void OutlineAnnotation(PageView view, Annot link, const Color& color, Int32 width) {
  FixedRect rect{};
  PDModel::GetAnnotRect(link, &rect);
  DeviceRect deviceRect{};
  AcroView::PageRectToDevice(view, &rect, &deviceRect);
  Color saved{};
  AcroView::GetPageViewColor(view, &saved);
  AcroView::SetPageViewColor(view, &color);
  // No dash array: a solid line.
  AcroView::DrawRectOutline(view, &deviceRect, width, nullptr, 1);
  AcroView::SetPageViewColor(view, &saved);
}

void RedrawPageView(PageView view) {
  DeviceRect aperture{};
  AcroView::GetPageViewAperture(view, &aperture);
  AcroView::InvalidateRect(view, &aperture);
  // Drawing right after invalidating makes the change appear at once and runs the page-drawn
  // handler again.
  AcroView::DrawNow(view);
}

}  // namespace

Int32 OutlinePenWidth(Int32 storedWidth) {
  return storedWidth >= 1 && storedWidth <= 0xFFFF ? storedWidth : 1;
}

void DrawLinkOutlines(PageView view, void*) {
  const LinkDisplaySettings& settings = gLinkDisplaySettings;
  // Checked before any page work, so a drawn page costs nothing while the outlines are off.
  if (settings.state == 0) return;
  const Page page = AcroView::GetPageViewPage(view);
  const Int32 count = PDModel::GetAnnotCount(page);
  if (count <= 0) return;
  const Color color{kColorSpaceRGB, {settings.red, settings.green, settings.blue, 0}};
  const Int32 width = OutlinePenWidth(settings.penwidth);
  for (Int32 index = 0; index < count; ++index) {
    const Annot annotation = PDModel::GetAnnot(page, index);
    if (IsBorderlessLink(annotation)) OutlineAnnotation(view, annotation, color, width);
  }
}

void RedrawFrontPageView() {
  const ViewDoc front = AcroView::GetFrontDocument();
  if (front == nullptr) return;
  const PageView view = AcroView::GetPageView(front);
  if (view != nullptr) RedrawPageView(view);
}

Bool16 ToggleLinkDisplay(void*) {
  const ViewDoc front = AcroView::GetFrontDocument();
  // The command is disabled without a document; a host that runs it anyway
  // finds the flag unchanged.
  if (front == nullptr) return 0;
  const PageView view = AcroView::GetPageView(front);
  // The flag flips even when the document has no page view; only the redraw is skipped then.
  gLinkDisplaySettings.state = gLinkDisplaySettings.state == 0 ? 1 : 0;
  if (view != nullptr) RedrawPageView(view);
  return 1;
}

Bool16 IsDocOpen(void*) { return AcroView::GetFrontDocument() != nullptr ? 1 : 0; }

Bool16 IsLinkDisplayOn(void*) { return gLinkDisplaySettings.state != 0 ? 1 : 0; }

Bool16 RegisterLinkDisplayNotifications() {
  AcroView::RegisterNotification(kNotifyPageViewDrawn, frame::GetExtensionId(),
                                 frame::MakeCallback(&DrawLinkOutlines), nullptr);
  return 1;
}

}  // namespace ombra::wirelamp
