// PDF dates and the host's DateRecord (years since 1900, or the full year
// where years since 1900 would read back as another year): every stored
// date reads as a date and round-trips exactly; a malformed text is no date.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "viewer/doc/pdf_dates.h"

namespace ombra::test {
namespace {

TEST(PdfDates, EveryStoredYearRoundTripsAndMalformedTextsAreNoDate) {
  struct Case {
    const char* stored;
    std::optional<int> recordYear;  // none: not a date
    const char* writtenBack;        // the text of the record read
  };
  const Case cases[] = {
      // Before 1900: years since 1900 below zero.
      {"D:18991231235959", -1, "D:18991231235959"},
      {"D:18500101000000", -50, "D:18500101000000"},
      {"D:10000101000000", -900, "D:10000101000000"},
      {"D:19000101000000", 0, "D:19000101000000"},
      {"D:19991231235959", 99, "D:19991231235959"},
      {"D:20000101000000", 100, "D:20000101000000"},
      {"D:20991231235959", 199, "D:20991231235959"},
      {"D:37991231235959", 1899, "D:37991231235959"},
      // From 3800 on: the full year (1900 more would read as a full year).
      {"D:38000101000000", 3800, "D:38000101000000"},
      {"D:99991231235959Z", 9999, "D:99991231235959"},
      // An old writer's years since 1900: the same date, written in full.
      {"D:00970305140709", 97, "D:19970305140709"},
      {"D:09991231000000", 999, "D:28991231000000"},
      // Malformed texts.
      {"D:19971305", std::nullopt, ""},
      {"D:199", std::nullopt, ""},
      {"D:19970305256000", std::nullopt, ""},
      {"D:+9970305", std::nullopt, ""},
      {"", std::nullopt, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    const std::optional<DateRecord> date = viewer::ParsePdfDate(c.stored);
    ASSERT_EQ(date.has_value(), c.recordYear.has_value());
    if (!date) continue;
    EXPECT_EQ(date->year, *c.recordYear);
    EXPECT_EQ(viewer::FormatPdfDate(*date), c.writtenBack);
    // What was written back reads as the same record.
    const std::optional<DateRecord> again = viewer::ParsePdfDate(viewer::FormatPdfDate(*date));
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->year, date->year);
  }
}

// Record years grow with the dates they stand for, so that the list's date
// filter, which compares the fields as they are, orders them rightly.
TEST(PdfDates, LaterYearsHaveLargerRecordYears) {
  const char* const ordered[] = {"D:1000", "D:1850", "D:1899", "D:1900", "D:2001", "D:3799", "D:3800", "D:9999"};
  int previous = INT16_MIN;
  for (const char* text : ordered) {
    SCOPED_TRACE(text);
    const std::optional<DateRecord> date = viewer::ParsePdfDate(text);
    ASSERT_TRUE(date.has_value());
    EXPECT_GT(date->year, previous);
    previous = date->year;
  }
}

}  // namespace
}  // namespace ombra::test
