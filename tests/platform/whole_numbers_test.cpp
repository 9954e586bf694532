// The one reader of whole numbers (session commands, dialog steps, options).
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "platform/whole_numbers.h"

namespace {

// The Int32 limits are kept as 64-bit values so they can serve both as range ends and as expected
// values.
constexpr std::int64_t kInt32Min = -2147483648LL;
constexpr std::int64_t kInt32Max = 2147483647LL;

// low and high are the inclusive range the text must fall in.
struct Case {
  const char* name;
  std::string text;
  std::int64_t low;
  std::int64_t high;
  bool ok;
  std::int64_t value;      // when ok
  const char* error;       // when not ok
};

TEST(WholeNumbers, ReadsOrRefusesWithTheReason) {
  const std::int64_t min64 = std::numeric_limits<std::int64_t>::min();
  const std::int64_t max64 = std::numeric_limits<std::int64_t>::max();
  // Accepted: decimal, or hexadecimal after 0x or 0X, with an optional leading minus. Refused as
  // not whole numbers: "+", blanks, other text and fractions. A well-formed number outside the
  // range, even one beyond 64 bits, is refused as out of range with the range shown, never
  // wrapped: 4294967298 is not read as 2.
  const Case cases[] = {
      {"decimal", "42", 0, 100, true, 42, ""},
      {"negative", "-7", -10, 10, true, -7, ""},
      {"hexadecimal", "0x20002", 0, 0xFFFFFFFF, true, 0x20002, ""},
      {"upper-case hexadecimal", "0XfF", 0, 1000, true, 255, ""},
      {"negative hexadecimal", "-0x10", -100, 0, true, -16, ""},
      {"leading zeros", "007", 0, 10, true, 7, ""},
      {"the low end", "-2147483648", kInt32Min, kInt32Max, true, kInt32Min, ""},
      {"the high end", "2147483647", kInt32Min, kInt32Max, true, kInt32Max, ""},
      {"the whole 64-bit range", "-9223372036854775808", min64, max64, true, min64, ""},
      {"2^31 is not an Int32", "2147483648", kInt32Min, kInt32Max, false, 0,
       "\"2147483648\" is out of range (-2147483648 to 2147483647)"},
      {"2^32 + 2 is not cut to 2", "4294967298", 1, kInt32Max, false, 0,
       "\"4294967298\" is out of range (1 to 2147483647)"},
      {"below the range", "-2147483649", kInt32Min, kInt32Max, false, 0,
       "\"-2147483649\" is out of range (-2147483648 to 2147483647)"},
      {"zero below a 1-based range", "0", 1, 10, false, 0, "\"0\" is out of range (1 to 10)"},
      {"beyond 64 bits", "99999999999999999999", 0, 10, false, 0,
       "\"99999999999999999999\" is out of range (0 to 10)"},
      {"2^63", "9223372036854775808", min64, max64, false, 0,
       "\"9223372036854775808\" is out of range (-9223372036854775808 to 9223372036854775807)"},
      {"empty", "", 0, 10, false, 0, "\"\" is not a whole number"},
      {"a sign alone", "-", 0, 10, false, 0, "\"-\" is not a whole number"},
      {"plus sign", "+5", 0, 10, false, 0, "\"+5\" is not a whole number"},
      {"two signs", "--5", -10, 10, false, 0, "\"--5\" is not a whole number"},
      {"leading blank", " 5", 0, 10, false, 0, "\" 5\" is not a whole number"},
      {"trailing text", "5x", 0, 10, false, 0, "\"5x\" is not a whole number"},
      {"huge with trailing text", "99999999999999999999x", 0, 10, false, 0,
       "\"99999999999999999999x\" is not a whole number"},
      {"a fraction", "1.5", 0, 10, false, 0, "\"1.5\" is not a whole number"},
      {"hex digits without 0x", "ff", 0, 1000, false, 0, "\"ff\" is not a whole number"},
      {"0x alone", "0x", 0, 10, false, 0, "\"0x\" is not a whole number"},
      {"a NUL inside", std::string("1\0" "2", 3), 0, 100, false, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const platform::WholeNumber number = platform::ParseWholeNumber(c.text, c.low, c.high);
    EXPECT_EQ(number.ok, c.ok);
    if (c.ok) {
      EXPECT_EQ(number.value, c.value);
    } else if (c.error != nullptr) {
      EXPECT_EQ(number.error, c.error);
    }
  }
}

// Versions, flags and permission bits print in the hexadecimal form the
// reader takes back.
TEST(HexText, PrintsWhatTheReaderReadsBack) {
  const struct {
    std::uint64_t value;
    const char* text;
  } cases[] = {{0, "0x0"}, {0x20002, "0x20002"}, {0xFFFFF0C0u, "0xfffff0c0"}, {UINT64_MAX, "0xffffffffffffffff"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(platform::HexText(c.value), c.text);
    // Read-back is checked only up to 0xFFFFFFFF, the top of the range passed to the reader below;
    // UINT64_MAX is beyond any int64 range.
    if (c.value <= 0xFFFFFFFFu) {
      EXPECT_EQ(platform::ParseWholeNumber(c.text, 0, 0xFFFFFFFFll).value, static_cast<std::int64_t>(c.value));
    }
  }
}

}  // namespace
