// The value rules of the settings file: integers, texts, and what is written.
#include "frame/settings/setting_values.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

namespace ombra::frame {
namespace {

// `text` is the raw setting value, and `expected` is what ParseSettingInteger must answer for it.
struct IntegerCase {
  const char* text;
  Int32 expected;
};

class SettingIntegerTest : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(SettingIntegerTest, TakesTheLeadingDecimalInteger) {
  EXPECT_EQ(ParseSettingInteger(GetParam().text), GetParam().expected) << '"' << GetParam().text << '"';
}

// Spaces and tabs before the number are skipped, one sign is taken, and reading stops at the first
// non-digit ("12abc" gives 12). No digit gives 0, including "-" and "- 4", where a space follows
// the sign. Out-of-range values clamp: "2147483648" gives INT_MAX and "-99999999999" gives
// INT_MIN.
INSTANTIATE_TEST_SUITE_P(
    Table, SettingIntegerTest,
    ::testing::Values(IntegerCase{"12", 12}, IntegerCase{" 12", 12}, IntegerCase{"\t 7", 7},
                      IntegerCase{"-5", -5}, IntegerCase{"+3", 3}, IntegerCase{"12abc", 12},
                      IntegerCase{"abc", 0}, IntegerCase{"-", 0}, IntegerCase{"- 4", 0},
                      IntegerCase{"2", 2}, IntegerCase{"007", 7},
                      IntegerCase{"2147483647", INT_MAX}, IntegerCase{"-2147483648", INT_MIN},
                      IntegerCase{"2147483648", INT_MAX}, IntegerCase{"99999999999", INT_MAX},
                      IntegerCase{"-99999999999", INT_MIN},
                      IntegerCase{"123456789012345678901234567890", INT_MAX}));

// A 300-character value keeps its first 255 characters and no more.
TEST(SettingTextTest, CutsTo255Characters) {
  SettingText field;
  const std::string long300(300, 'x');
  CopySettingText(long300, field);
  EXPECT_EQ(std::strlen(field), 255u);
  EXPECT_EQ(std::string(field), long300.substr(0, 255));

  // A later, shorter copy replaces the whole field, leaving no tail of the earlier text.
  CopySettingText("short", field);
  EXPECT_STREQ(field, "short");
}

// INT_MIN is written in full, with its sign.
TEST(SettingTextTest, IntegersAreWrittenWithPercentD) {
  EXPECT_EQ(FormatSettingInteger(12), "12");
  EXPECT_EQ(FormatSettingInteger(-5), "-5");
  EXPECT_EQ(FormatSettingInteger(0), "0");
  EXPECT_EQ(FormatSettingInteger(INT_MIN), "-2147483648");
}

// Carriage returns and line feeds are dropped with nothing put in their place, so the text around
// them joins up. A "[Other 1.2]" or "button=0" inside a value therefore can never start a line of
// its own in the file.
TEST(SettingTextTest, ALineBreakNeverReachesTheFile) {
  SettingText field;
  CopySettingText("C:\\docs\\a.pdf\r\n[Other 1.2]\nbutton=0", field);
  EXPECT_EQ(SettingTextForWriting(field), "C:\\docs\\a.pdf[Other 1.2]button=0");
  CopySettingText("plain text", field);
  EXPECT_EQ(SettingTextForWriting(field), "plain text");
}

}  // namespace
}  // namespace ombra::frame
