/*
 * Builds the GoTo action for a new link. ChooseFitType maps a magnification setting to a fit-name
 * atom through a table, and for Inherit Zoom it also replaces the rectangle and zoom. GoToPages
 * holds the source and target pages for its lifetime. MakeAction starts from the front view's
 * destination, applies ChooseFitType over it, puts the destination on one of the two pages and
 * wraps it in a GoTo action, answering false at the first invalid result.
 */
#include "page_number_links/scan/goto_action.h"

namespace ombra::scan {

namespace {

// The fit names by magnification setting.
constexpr const char* kFitNames[] = {"XYZ", "XYZ", "Fit", "FitH", "FitV", "FitBH", "XYZ"};

}  // namespace

void ChooseFitType(PageView pageView, Int32 fitType, Atom* fit, FixedRect* rect, Fixed* zoom) {
  FixedRect box{};
  PDModel::GetPageBox(AcroView::GetPageViewPage(pageView), &box);
  // The range test keeps the table index within its seven entries. Example: fitType 7 or -1 gives
  // "Fit".
  const bool known = fitType >= kFitFixed && fitType <= kFitInheritZoom;
  if (fitType == kFitInheritZoom) {
    rect->left = box.left - 5;
    rect->top = box.top - 5;
    rect->right = -32768;
    rect->bottom = -32768;
    *zoom = 0;
  }
  *fit = Core::AtomFromString(known ? kFitNames[fitType] : "Fit");
}

GoToPages::GoToPages(Doc document, Int32 sourceIndex, Int32 targetIndex)
    : document_(document),
      sourceIndex_(sourceIndex),
      targetIndex_(targetIndex),
      source_(document, sourceIndex),
      target_(document, targetIndex) {}

bool GoToPages::MakeAction(Int32 destType, Int32 fitType, Action* action) const {
  PageView pageView = AcroView::GetPageView(AcroView::GetFrontDocument());
  Atom fit = Core::AtomFromString("XYZ");
  FixedRect rect{0, 0, 0, 0};
  Fixed zoom = 0;
  // Defaults to the source index and is replaced by the view destination's page when that
  // destination is valid; only a destType other than 0 uses it.
  Int32 viewPage = sourceIndex_;
  Dest viewDest = AcroView::MakeDestFromView(pageView, fit, document_);
  if (PDModel::IsDestValid(viewDest)) {
    PDModel::GetDestAttributes(viewDest, &viewPage, &fit, &rect, &zoom);
  }
  // Applied after the view's attributes, so the choice overrides the view's fit. For 0 or 1 the
  // fit becomes XYZ, while the view's rectangle and zoom are kept.
  ChooseFitType(pageView, fitType, &fit, &rect, &zoom);
  // With destType 0 the destination lies on the held target page at targetIndex_; with any other
  // value it lies on the source page at the view's page number.
  const Dest dest = destType == 0 ? PDModel::NewDest(document_, target_, fit, &rect, zoom, targetIndex_)
                                  : PDModel::NewDest(document_, source_, fit, &rect, zoom, viewPage);
  // An invalid destination stops here before any action is made.
  if (!PDModel::IsDestValid(dest)) return false;
  *action = PDModel::NewGoToAction(document_, dest, document_);
  return PDModel::IsActionValid(*action) != 0;
}

}  // namespace ombra::scan
