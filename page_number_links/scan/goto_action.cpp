#include "page_number_links/scan/goto_action.h"

namespace ombra::scan {

namespace {

// The fit names by magnification setting.
constexpr const char* kFitNames[] = {"XYZ", "XYZ", "Fit", "FitH", "FitV", "FitBH", "XYZ"};

}  // namespace

void ChooseFitType(PageView pageView, Int32 fitType, Atom* fit, FixedRect* rect, Fixed* zoom) {
  FixedRect box{};
  PDModel::GetPageBox(AcroView::GetPageViewPage(pageView), &box);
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

bool MakeGoToAction(const GoToRequest& request, Action* action) {
  PageView pageView = AcroView::GetPageView(AcroView::GetFrontDocument());
  Atom fit = Core::AtomFromString("XYZ");
  FixedRect rect{0, 0, 0, 0};
  Fixed zoom = 0;
  Int32 viewPage = request.sourceIndex;
  Dest viewDest = AcroView::MakeDestFromView(pageView, fit, request.document);
  if (PDModel::IsDestValid(viewDest)) {
    PDModel::GetDestAttributes(viewDest, &viewPage, &fit, &rect, &zoom);
  }
  ChooseFitType(pageView, request.fitType, &fit, &rect, &zoom);
  const Dest dest =
      request.destType == 0
          ? PDModel::NewDest(request.document, request.targetPage, fit, &rect, zoom, request.targetIndex)
          : PDModel::NewDest(request.document, request.sourcePage, fit, &rect, zoom, viewPage);
  if (!PDModel::IsDestValid(dest)) return false;
  *action = PDModel::NewGoToAction(request.document, dest, request.document);
  return PDModel::IsActionValid(*action) != 0;
}

}  // namespace ombra::scan
