// The one reader of whole numbers written by a person: every numeric
// argument of a session command, of a dialog step and of an ombra-viewer
// option is read here; and the one writer of the hexadecimal form it reads.
//
// A whole number is an optional '-', then decimal digits or 0x and
// hexadecimal digits, and nothing else (no blanks, no '+', no fraction).
// A number outside [low, high] is refused, never cut to fit or wrapped.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/api.h"

namespace platform {

struct WholeNumber {
  bool ok = false;
  std::int64_t value = 0;
  // When not ok: "\"12x\" is not a whole number" or
  // "\"4294967298\" is out of range (1 to 2147483647)".
  std::string error;
};

PLATFORM_API WholeNumber ParseWholeNumber(std::string_view text, std::int64_t low, std::int64_t high);

// A number as hexadecimal text, as versions, flags and permission bits are
// printed: "0x20002", "0x0".
PLATFORM_API std::string HexText(std::uint64_t value);

}  // namespace platform
