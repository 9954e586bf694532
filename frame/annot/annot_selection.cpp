#include "frame/annot/annot_selection.h"

#include <cstring>

#include "frame/scope/give_back.h"
#include "frame/scope/host_memory.h"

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
  HeldMemory block(sizeof(Annot));
  if (block.Get() == nullptr) return false;
  std::memcpy(block.Get(), &annot, sizeof(Annot));
  const Atom type = Core::AtomFromString("Annotation");
  try {
    AcroView::SetSelection(doc, type, block.Get(), 1);
  } catch (...) {
    // The host takes the block over when it makes it the selection, before
    // it tells the handlers (whose error may come out of SetSelection
    // then); an error before that leaves the block the holder's to free.
    // When the question itself fails the block is left to the host: a leak
    // is better than a selection over freed memory.
    bool taken = true;
    GiveBack([&] { taken = AcroView::GetSelection(doc) == block.Get(); });
    if (taken) block.Release();
    throw;
  }
  block.Release();
  return true;
}

}  // namespace ombra::frame
