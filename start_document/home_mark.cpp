/*
 * Decides whether an annotation or a page carries the start-document mark by a substring test on
 * the subtype text.
 */
#include "start_document/home_mark.h"

#include <cstring>

#include "frame/annot/annot_subtype.h"

namespace ombra::start_document {

bool IsHomeMark(Annot annotation) {
  // A match anywhere counts: a subtype of "VELK_Hearthway" is a mark, but "hearthway" is not.
  return std::strstr(frame::AnnotSubtypeText(annotation), kHomeMarkSubtype) != nullptr;
}

bool PageHasHomeMark(Page page) {
  const Int32 count = PDModel::GetAnnotCount(page);
  for (Int32 index = 0; index < count; ++index) {
    if (IsHomeMark(PDModel::GetAnnot(page, index))) return true;
  }
  return false;
}

}  // namespace ombra::start_document
