/*
 * Turns the settings integer into three box flags and back by taking off 100, 10 and 1 in turn;
 * 250 leaves 140 for the last test and encodes back as 111.
 */
#include "annotation_list/modify_date_choice.h"

namespace ombra::glintlist {

ModifyDateChoice DecodeModifyDateChoice(Int32 choice) {
  ModifyDateChoice boxes;
  Int32 rest = choice;
  if (rest >= 100) {
    boxes.position = 1;
    rest -= 100;
  }
  if (rest >= 10) {
    boxes.content = 1;
    rest -= 10;
  }
  if (rest >= 1) boxes.sizeOrColor = 1;
  return boxes;
}

Int32 EncodeModifyDateChoice(const ModifyDateChoice& boxes) {
  return (boxes.position != 0 ? 100 : 0) + (boxes.content != 0 ? 10 : 0) +
         (boxes.sizeOrColor != 0 ? 1 : 0);
}

}  // namespace ombra::glintlist
