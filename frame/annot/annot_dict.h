// One-key reads and writes of an annotation's dictionary.
#pragma once

#include "frame/host/host_api.h"

namespace ombra::frame {

// The value under `key` in the annotation's dictionary: the null object when
// the key is absent, and also when the annotation is no longer valid (then
// the key is not looked up at all).
CosObj GetAnnotDictValue(Annot annot, const char* key);

// Puts `value` under `key` in the annotation's dictionary; an annotation that
// is no longer valid is left alone.
void PutAnnotDictValue(Annot annot, const char* key, CosObj value);

}  // namespace ombra::frame
