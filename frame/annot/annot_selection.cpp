#include "frame/annot/annot_selection.h"

namespace ombra::frame {

Bool16 IsAnnotSelected(PageView view, Annot annot) {
  ViewDoc doc = AcroView::GetPageViewDocument(view);
  if (AcroView::GetSelectionType(doc) != Core::AtomFromString("Annotation")) return 0;
  // An "Annotation" selection's data is the address of the annotation's two words.
  const auto* selected = static_cast<const Annot*>(AcroView::GetSelection(doc));
  if (selected == nullptr) return 0;
  return PDModel::AnnotsEqual(annot, *selected) ? 1 : 0;
}

}  // namespace ombra::frame
