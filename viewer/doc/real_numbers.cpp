/*
 * Formats doubles as PDF real text and wraps that text in direct qpdf real objects. FixedReal and
 * FixedRectArray pass Fixed values through the same path, with enough places to write them
 * exactly.
 */
#include "viewer/doc/real_numbers.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <vector>

#include "viewer/doc/fixed_values.h"

namespace ombra::viewer {

std::string RealText(double value, int decimalPlaces) {
  if (decimalPlaces <= 0) decimalPlaces = 6;  // as qpdf takes them
  // The largest finite double has 309 digits before the point; a sign, the
  // point and the places besides.
  std::string text(309 + 3 + static_cast<std::size_t>(decimalPlaces), '\0');
  const auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), value,
                                          std::chars_format::fixed, decimalPlaces);
  // to_chars reports an error only when the text does not fit the buffer.
  if (error != std::errc()) throw std::length_error("RealText: no room for the number");
  text.resize(static_cast<std::size_t>(end - text.data()));
  while (text.size() > 1 && text.back() == '0') text.pop_back();
  if (text.size() > 1 && text.back() == '.') text.pop_back();
  return text;
}

QPDFObjectHandle NewReal(double value, int decimalPlaces) {
  return QPDFObjectHandle::newReal(RealText(value, decimalPlaces));
}

QPDFObjectHandle FixedReal(Fixed value) { return NewReal(FromFixed(value), kFixedDecimalPlaces); }

QPDFObjectHandle FixedRectArray(const FixedRect& rect) {
  // min and max sort each axis: a rectangle with top 10 and bottom 20 gives bottom 10, top 20.
  return QPDFObjectHandle::newArray(std::vector<QPDFObjectHandle>{
      FixedReal(std::min(rect.left, rect.right)), FixedReal(std::min(rect.top, rect.bottom)),
      FixedReal(std::max(rect.left, rect.right)), FixedReal(std::max(rect.top, rect.bottom))});
}

}  // namespace ombra::viewer
