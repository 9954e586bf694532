// The GoTo action of a new link or outline entry: a destination built from
// the current view and the magnification setting, on the numbered page or
// on the selection's own page.
#pragma once

#include "frame/host/host_api.h"

namespace ombra::scan {

// Magnification settings (`fitType`) 0 to 6, as the Properties dialogs list
// them.
enum FitChoice : Int32 {
  kFitFixed = 0,        // "Fixed": XYZ, the view's rectangle and zoom
  kFitView = 1,         // "Fit View": XYZ, the same
  kFitPage = 2,         // "Fit Page": Fit
  kFitWidth = 3,        // "Fit Width": FitH
  kFitHeight = 4,       // "Fit Heigth": FitV
  kFitVisible = 5,      // "Fit Visible": FitBH
  kFitInheritZoom = 6,  // "Inherit Zoom": XYZ at the crop box's corner, zoom kept
};

// Sets *fit to the atom of the magnification's fit name (any other value:
// "Fit"). For "Inherit Zoom" the rectangle becomes the top-left corner of
// the view's page box, each less the raw Fixed 5, right and bottom -0.5,
// and the zoom 0; the other choices keep the rectangle and zoom given.
void ChooseFitType(PageView pageView, Int32 fitType, Atom* fit, FixedRect* rect, Fixed* zoom);

// What the destination is made from.
struct GoToRequest {
  Doc document;
  Page sourcePage;        // the selection's page, acquired by the caller
  Int32 sourceIndex;      // its 0-based number
  Page targetPage;        // the numbered page after the offset, acquired
  Int32 targetIndex;      // its 0-based number
  Int32 destType;         // 0 "Go to View": the target page; else the source page
  Int32 fitType;          // FitChoice
};

// The destination starts from the current view of the front document
// (AcroView.MakeDestFromView): its page number, fit, rectangle and zoom;
// then the magnification applies. Answers false when the destination or
// the action the host made is not valid (nothing is to be made then).
bool MakeGoToAction(const GoToRequest& request, Action* action);

}  // namespace ombra::scan
