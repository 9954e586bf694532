/*
 * Converts typed 1-based page numbers into 0-based filter bounds against the front document's page
 * count, and stores them in the shared settings object as the lower or upper bound.
 */
#include "annotation_list/page_bounds.h"

#include "annotation_list/annot_list_settings.h"
#include "annotation_list/filter_choices.h"

namespace ombra::glintlist {

Int32 FrontPageCount() {
  const ViewDoc front = AcroView::GetFrontDocument();
  if (front == nullptr) return 0;
  return PDModel::GetPageCount(AcroView::GetDocModel(front));
}

Int32 ClampPage(Int32 page, Int32 pageCount) {
  // page - 1 in 64 bits: a typed -2147483648 must not wrap to a high page.
  const long long index = static_cast<long long>(page) - 1;
  if (index < 0) return kNoPageBound;
  // With 10 pages, typing 3 gives 2, typing 15 gives 10, and typing 0 gives kNoPageBound.
  return index < pageCount ? static_cast<Int32>(index) : pageCount;
}

Int32 ClampFilterPage(Int32 which, Int32 page) {
  if (which != kLowerBound && which != kUpperBound) return -1;
  const Int32 bound = ClampPage(page, FrontPageCount());
  if (which == kLowerBound) {
    gAnnotListSettings.frompage = bound;
  } else {
    gAnnotListSettings.topage = bound;
  }
  return bound;
}

}  // namespace ombra::glintlist
