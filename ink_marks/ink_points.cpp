/*
 * Reads an ink mark's array: the pen width from element 0, and the points as x/y pairs from
 * element 4 on. Only integer or fixed objects count as numbers.
 */
#include "ink_marks/ink_points.h"

namespace ombra::scribbet {

namespace {

bool IsNumber(CosObj obj) {
  const Int32 type = Cos::GetObjectType(obj);
  return type == kCosInteger || type == kCosFixed;
}

}  // namespace

Fixed InkPenWidth(CosObj array) {
  const CosObj width = Cos::GetArrayElement(array, 0);
  return IsNumber(width) ? Cos::GetFixedValue(width) : 0;
}

std::vector<InkPoint> ReadInkPoints(CosObj array) {
  std::vector<InkPoint> points;
  const Int32 length = Cos::GetArrayLength(array);
  // The loop stops when no y follows. For example, length 9 gives points at 4 and 6, and element 8
  // is left out.
  for (Int32 i = kFirstPointElement; i + 1 < length; i += 2) {
    const CosObj x = Cos::GetArrayElement(array, i);
    const CosObj y = Cos::GetArrayElement(array, i + 1);
    if (!IsNumber(x) || !IsNumber(y)) continue;
    points.push_back(InkPoint{i, FixedPoint{Cos::GetFixedValue(x), Cos::GetFixedValue(y)}});
  }
  return points;
}

}  // namespace ombra::scribbet
