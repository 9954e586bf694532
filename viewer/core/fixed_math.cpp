// AcroSupport's 16.16 fixed-point arithmetic.
//
// Both operations compute the exact quotient or product in 64 bits and round
// it to the nearest Fixed value, halves away from zero. A result outside the
// range of Fixed saturates at the largest or smallest value. Division by zero
// raises a host error (kErrBadArgument).
#include <cstdint>
#include <limits>

#include "viewer/core/host_error.h"
#include "viewer/core/op_impls.h"

namespace ombra::viewer::impl::AcroSupport {

namespace {

Fixed Saturate(std::int64_t value) {
  if (value > std::numeric_limits<Fixed>::max()) return std::numeric_limits<Fixed>::max();
  if (value < std::numeric_limits<Fixed>::min()) return std::numeric_limits<Fixed>::min();
  return static_cast<Fixed>(value);
}

// numerator / denominator rounded to nearest, halves away from zero;
// denominator > 0 and both far from the 64-bit limits.
std::int64_t DivideRounded(std::int64_t numerator, std::int64_t denominator) {
  const std::int64_t half = denominator / 2;
  return numerator >= 0 ? (numerator + half) / denominator : -((-numerator + half) / denominator);
}

}  // namespace

Fixed MultiplyFixed(Fixed a, Fixed b) {
  // |a * b| < 2^62: no overflow in 64 bits.
  const std::int64_t product = static_cast<std::int64_t>(a) * static_cast<std::int64_t>(b);
  return Saturate(DivideRounded(product, 0x10000));
}

Fixed DivideFixed(Fixed a, Fixed b) {
  if (b == 0) RaiseHostError(kErrBadArgument, "AcroSupport.DivideFixed: division by zero");
  // |a| * 2^16 < 2^47: no overflow; the sign is moved to the numerator.
  std::int64_t numerator = static_cast<std::int64_t>(a) * 0x10000;
  std::int64_t denominator = b;
  if (denominator < 0) {
    numerator = -numerator;
    denominator = -denominator;
  }
  return Saturate(DivideRounded(numerator, denominator));
}

}  // namespace ombra::viewer::impl::AcroSupport
