// The date dialog's field rules on their own.
#include <gtest/gtest.h>

#include <climits>

#include "annotation_list/date_fields.h"

namespace ombra::test {
namespace {

// 2000 and 1996 are leap years and 1900 is not; a month outside 1 to 12, such as 13, gets 30 days.
TEST(DateFieldsTest, LeapYearsLastDaysAndTypedNumbers) {
  EXPECT_TRUE(glintlist::IsLeapYear(2000));
  EXPECT_FALSE(glintlist::IsLeapYear(1900));
  EXPECT_TRUE(glintlist::IsLeapYear(1996));
  EXPECT_EQ(glintlist::LastDayOfMonth(2, 2000), 29);
  EXPECT_EQ(glintlist::LastDayOfMonth(2, 1900), 28);
  EXPECT_EQ(glintlist::LastDayOfMonth(12, 1997), 31);
  EXPECT_EQ(glintlist::LastDayOfMonth(13, 1997), 30);
  const struct {
    const char* text;
    Int32 typed;
    bool whole;
  } cases[] = {{"12", 12, true}, {"  -3", -3, true}, {"7x", 7, false}, {"x7", 0, false}, {"", 0, false},
               {"99999999999", INT_MAX, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(glintlist::ReadTypedNumber(c.text), c.typed);
    EXPECT_EQ(glintlist::WholeNumber(c.text).has_value(), c.whole);
  }
}

TEST(DateFieldsTest, TheHourBetweenTheTwoClocks) {
  const struct {
    Int32 typed;
    const char* ampm;
    Int32 hour;
  } from12[] = {{10, "AM", 10}, {12, "AM", 0}, {10, "PM", 22}, {12, "PM", 12}, {13, "AM", 1}, {24, "PM", 24}};
  for (const auto& c : from12) {
    SCOPED_TRACE(std::to_string(c.typed) + c.ampm);
    EXPECT_EQ(glintlist::HourFrom12(c.typed, c.ampm), c.hour);
  }
  const struct {
    Int32 hour;
    Int32 shown;
    const char* ampm;
  } to12[] = {{0, 12, "AM"}, {11, 11, "AM"}, {12, 12, "PM"}, {23, 11, "PM"}};
  for (const auto& c : to12) {
    SCOPED_TRACE(c.hour);
    std::string ampm;
    EXPECT_EQ(glintlist::HourTo12(c.hour, &ampm), c.shown);
    EXPECT_EQ(ampm, c.ampm);
  }
}

}  // namespace
}  // namespace ombra::test
