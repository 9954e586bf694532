/*
 * Decides whether a changed key gives an annotation the current date again: the choice is decoded
 * into flags, and the key is matched exactly against the keys each flag covers, with one set for
 * notes and one for all other annotations.
 */
#include "annotation_list/date_keeping.h"

#include <initializer_list>

#include "annotation_list/modify_date_choice.h"

namespace ombra::glintlist {

namespace {

// Linear exact search; an empty list finds nothing.
bool OneOf(std::string_view key, std::initializer_list<std::string_view> keys) {
  for (std::string_view k : keys) {
    if (key == k) return true;
  }
  return false;
}

}  // namespace

bool KeyRedatesAnnotation(Int32 choice, bool isNote, std::string_view key) {
  const ModifyDateChoice flags = DecodeModifyDateChoice(choice);
  if (isNote) {
    return (flags.content && OneOf(key, {"Contents", "T"})) || (flags.sizeOrColor && key == "C");
  }
  // "Rect" is listed under both position and size or colour, so either flag alone redates a
  // non-note on a "Rect" change.
  return (flags.position && key == "Rect") || (flags.content && key == "A") ||
         (flags.sizeOrColor && OneOf(key, {"Border", "C", "Rect"}));
}

}  // namespace ombra::glintlist
