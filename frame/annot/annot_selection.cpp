#include "frame/annot/annot_selection.h"

#include <cstring>

namespace ombra::frame {

Bool16 IsAnnotSelected(PageView view, Annot annot) {
  ViewDoc doc = AcroView::GetPageViewDocument(view);
  if (AcroView::GetSelectionType(doc) != Core::AtomFromString("Annotation")) return 0;
  // An "Annotation" selection's data is the address of the annotation's two words.
  const auto* selected = static_cast<const Annot*>(AcroView::GetSelection(doc));
  if (selected == nullptr) return 0;
  return PDModel::AnnotsEqual(annot, *selected) ? 1 : 0;
}

bool SelectAnnotation(ViewDoc doc, Annot annot) {
  void* block = AcroSupport::AllocMemory(sizeof(Annot));
  if (block == nullptr) return false;
  std::memcpy(block, &annot, sizeof(Annot));
  AcroView::SetSelection(doc, Core::AtomFromString("Annotation"), block, 1);
  return true;
}

}  // namespace ombra::frame
