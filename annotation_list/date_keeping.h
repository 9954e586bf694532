// Date keeping: which changed keys give an annotation the current date
// again, by the `choice` flags (position, content, size or colour) and the
// kind of annotation (a note is a "Text" annotation).
//
//   flag              notes             all other annotations
//   position          (none)            "Rect"
//   content           "Contents", "T"   "A"
//   size or colour    "C"               "Border", "C", "Rect"
#pragma once

#include <string_view>

#include "frame/host/host_api.h"

namespace ombra::glintlist {

// Key names are compared exactly, case included.
bool KeyRedatesAnnotation(Int32 choice, bool isNote, std::string_view key);

}  // namespace ombra::glintlist
