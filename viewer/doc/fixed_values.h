// Conversions between PDF numbers and the host's 16.16 Fixed values.
#pragma once

#include <cmath>
#include <cstdint>

#include "frame/host/host_api.h"

namespace ombra::viewer {

// The one conversion of a PDF number to Fixed, everywhere in the viewer
// (documents, views, words, session arguments): the nearest Fixed value,
// halves away from zero as the host's Fixed arithmetic rounds
// (viewer/core/fixed_math.cpp), saturated to the Fixed range; NaN gives 0.
inline Fixed ToFixed(double value) {
  if (std::isnan(value)) return 0;
  const double scaled = std::round(value * 65536.0);
  if (scaled >= 2147483647.0) return INT32_MAX;
  if (scaled <= -2147483648.0) return INT32_MIN;
  return static_cast<Fixed>(scaled);
}

inline double FromFixed(Fixed value) { return static_cast<double>(value) / 65536.0; }

}  // namespace ombra::viewer
