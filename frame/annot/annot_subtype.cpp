/*
 * Turns the subtype atom into its text, answering "" for the null atom or a null text.
 */
#include "frame/annot/annot_subtype.h"

namespace ombra::frame {

const char* AnnotSubtypeText(Annot annot) {
  const Atom subtype = PDModel::GetAnnotSubtype(annot);
  if (subtype == kNullAtom) return "";
  const char* text = Core::StringFromAtom(subtype);
  return text != nullptr ? text : "";
}

}  // namespace ombra::frame
