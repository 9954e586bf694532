/*
 * Parses an optionally negative decimal or 0x-prefixed hex integer into a 64-bit value checked
 * against the caller's range, with a quoted message on failure, and formats unsigned values as 0x
 * hex.
 */
#include "platform/whole_numbers.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>

namespace platform {

WholeNumber ParseWholeNumber(std::string_view text, std::int64_t low, std::int64_t high) {
  WholeNumber result;
  const std::string quoted = "\"" + std::string(text) + "\"";
  const bool negative = !text.empty() && text.front() == '-';
  std::string_view digits = negative ? text.substr(1) : text;
  int base = 10;
  // The prefix needs a digit after it: "0x" alone stays decimal and then fails the digit check on
  // the x.
  if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
    base = 16;
    digits.remove_prefix(2);
  }
  const auto isDigit = [base](char c) {
    return base == 16 ? std::isxdigit(static_cast<unsigned char>(c)) != 0 : (c >= '0' && c <= '9');
  };
  // Checking every character first rejects an empty text, a lone minus, a second sign and spaces,
  // none of which from_chars would reject by itself.
  if (digits.empty() || !std::all_of(digits.begin(), digits.end(), isDigit)) {
    result.error = quoted + " is not a whole number";
    return result;
  }
  std::uint64_t magnitude = 0;
  const auto error = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude, base).ec;
  const std::string range = " is out of range (" + std::to_string(low) + " to " + std::to_string(high) + ")";
  // Anything beyond 2^63 is out of every range a caller can ask for.
  constexpr std::uint64_t kLimit = std::uint64_t{1} << 63;
  // 2^63 fits only as a negative value, giving the int64 minimum; the same magnitude without a
  // minus, or anything larger, is out of range.
  if (error == std::errc::result_out_of_range || magnitude > kLimit ||
      (!negative && magnitude == kLimit)) {
    result.error = quoted + range;
    return result;
  }
  const std::int64_t value = negative ? (magnitude == kLimit ? std::numeric_limits<std::int64_t>::min()
                                                             : -static_cast<std::int64_t>(magnitude))
                                      : static_cast<std::int64_t>(magnitude);
  if (value < low || value > high) {
    result.error = quoted + range;
    return result;
  }
  result.ok = true;
  result.value = value;
  return result;
}

std::string HexText(std::uint64_t value) {
  char text[24];
  // Lowercase digits with no leading zeros: 255 gives 0xff, 0 gives 0x0.
  const auto end = std::to_chars(text, text + sizeof text, value, 16).ptr;
  return "0x" + std::string(text, end);
}

}  // namespace platform
