// PDF real numbers as the viewer writes them into documents.
#pragma once

#include <qpdf/QPDFObjectHandle.hh>

#include <string>

#include "frame/host/host_api.h"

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

// The places that write every Fixed value exactly: its 16 fraction bits need
// one decimal place each (1/65536 is 0.0000152587890625).
inline constexpr int kFixedDecimalPlaces = 16;

// A Fixed value as a new direct real, exactly.
QPDFObjectHandle FixedReal(Fixed value);

// A rectangle as a PDF rectangle array of Fixed values, [left bottom right
// top] whichever way round the rectangle's sides were given.
QPDFObjectHandle FixedRectArray(const FixedRect& rect);

}  // namespace ombra::viewer
