// PDF dates and the host's DateRecord (years since 1900): a date the record
// can carry round-trips exactly; any other is no date, never another date.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "viewer/doc/pdf_dates.h"

namespace ombra::test {
namespace {

TEST(PdfDates, YearsAtTheBoundariesRoundTripOrAreNoDate) {
  struct Case {
    const char* stored;
    std::optional<int> recordYear;  // none: not a date
    const char* writtenBack;        // the text of the record read
  };
  const Case cases[] = {
      {"D:18991231235959", std::nullopt, ""},
      {"D:18500101000000", std::nullopt, ""},
      {"D:10000101000000", std::nullopt, ""},
      {"D:19000101000000", 0, "D:19000101000000"},
      {"D:19991231235959", 99, "D:19991231235959"},
      {"D:20000101000000", 100, "D:20000101000000"},
      {"D:20991231235959", 199, "D:20991231235959"},
      {"D:37991231235959", 1899, "D:37991231235959"},
      {"D:38000101000000", std::nullopt, ""},
      {"D:99991231235959Z", std::nullopt, ""},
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

}  // namespace
}  // namespace ombra::test
