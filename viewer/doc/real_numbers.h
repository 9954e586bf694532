// PDF real numbers as the viewer writes them into documents.
#pragma once

#include <qpdf/QPDFObjectHandle.hh>

#include <string>

namespace ombra::viewer {

// The text qpdf gives a real of `decimalPlaces` places (6 when not above
// 0): fixed notation rounded to that many places, trailing zeros then a
// trailing point dropped ("0.5", "612", "-0"). Made with std::to_chars, whose
// fixed notation at a given precision is the exact decimal rounding that
// qpdf's formatted stream gives, at a small part of its cost (a stream and
// its locale for each number cost some 8,000 instructions).
std::string RealText(double value, int decimalPlaces);

// A new direct real object with that text (what
// QPDFObjectHandle::newReal(value, decimalPlaces, true) makes).
QPDFObjectHandle NewReal(double value, int decimalPlaces);

}  // namespace ombra::viewer
