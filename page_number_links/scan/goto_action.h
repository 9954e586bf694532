// The GoTo action of a new link or outline entry: a destination built from
// the current view and the magnification setting, on the numbered page or
// on the selection's own page.
#pragma once

#include "frame/host/host_api.h"
#include "frame/scope/held_page.h"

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

// The two pages a writer's destination may lie on, held while the writer
// makes its link or outline entry: the selection's page and the numbered
// page after the offset, acquired in that order (PDModel.AcquirePage) and
// released in the other on every way out (frame/scope/held_page.h). An
// error of an AcquirePage passes on, the page held before it released.
class GoToPages {
 public:
  // sourceIndex: the selection's 0-based page; targetIndex: the numbered
  // page's, offset applied, which the caller has checked.
  GoToPages(Doc document, Int32 sourceIndex, Int32 targetIndex);

  // The selection's page.
  Page Source() const { return source_; }

  // The GoTo action to one of the pages: the destination starts from the
  // current view of the front document (AcroView.MakeDestFromView): its page
  // number, fit, rectangle and zoom; then the magnification (`fitType`, a
  // FitChoice) applies. With `destType` 0 ("Go to View") it lies on the
  // numbered page, with any other value on the selection's page. Answers
  // false when the destination or the action the host made is not valid
  // (nothing is to be made then).
  bool MakeAction(Int32 destType, Int32 fitType, Action* action) const;

 private:
  Doc document_;
  Int32 sourceIndex_;
  Int32 targetIndex_;
  frame::HeldPage source_;
  frame::HeldPage target_;
};

}  // namespace ombra::scan
