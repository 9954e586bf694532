/*
 * Both functions check the annotation's validity first, then turn the key into an atom and read or
 * write the dictionary.
 */
#include "frame/annot/annot_dict.h"

namespace ombra::frame {

CosObj GetAnnotDictValue(Annot annot, const char* key) {
  if (!PDModel::IsAnnotValid(annot)) return Cos::NewNull();
  return Cos::GetDictValue(PDModel::GetAnnotDict(annot), Core::AtomFromString(key));
}

void PutAnnotDictValue(Annot annot, const char* key, CosObj value) {
  if (!PDModel::IsAnnotValid(annot)) return;
  Cos::PutDictValue(PDModel::GetAnnotDict(annot), Core::AtomFromString(key), value);
}

}  // namespace ombra::frame
