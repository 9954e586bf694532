// The page range, date and contains rules of the list's filters.
#include <gtest/gtest.h>

#include <string>

#include "annotation_list/filter_rules.h"

namespace ombra::glintlist {
namespace {

// Both ends are inclusive and -1 leaves an end open. Even with an open end, a start past the page
// rejects it (from 38, page 37).
TEST(FilterRulesTest, PageRange) {
  const struct {
    const char* name;
    Int32 from;
    Int32 to;
    Int32 page;
    bool passes;
  } cases[] = {
      {"open both ends", -1, -1, 37, true},  {"below the range", 2, 4, 1, false},
      {"first page of the range", 2, 4, 2, true}, {"last page of the range", 2, 4, 4, true},
      {"above the range", 2, 4, 5, false},   {"open end", 2, -1, 30, true},
      {"open start", -1, 4, 0, true},        {"from = page count", 38, -1, 37, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PageInRange(c.from, c.to, c.page), c.passes);
  }
}

// A created-date filter set to year 97, month 1, day 15, hour 10, compared by the given choice.
AnnotListSettings DateFilter(Int32 choice) {
  AnnotListSettings s{};
  s.createdChoice = choice;
  s.year = 97;
  s.month = 1;
  s.day = 15;
  s.hour = 10;
  return s;
}

// Choices tested: 3 means the same day whatever the time, 4 strictly after, 5 strictly before, 7
// all dates, and 6 passes nothing. In these cases an undated annotation passes only under 7.
TEST(FilterRulesTest, CreatedDate) {
  const DateRecord sameTime{97, 1, 15, 10, 0, 0, 0, 4, 0};
  const DateRecord secondLater{97, 1, 15, 10, 0, 1, 0, 4, 0};
  const DateRecord nextDay{97, 1, 16, 0, 0, 0, 0, 5, 0};
  const DateRecord sameDayEarly{97, 1, 15, 0, 0, 0, 0, 4, 0};
  const DateRecord yearEarlier{96, 12, 31, 23, 59, 59, 0, 3, 0};
  const struct {
    const char* name;
    Int32 choice;
    const DateRecord* date;
    bool passes;
  } cases[] = {
      {"after: a second later", 4, &secondLater, true},
      {"after: the same time", 4, &sameTime, false},
      {"after: next day at midnight", 4, &nextDay, true},
      {"after: earlier that day", 4, &sameDayEarly, false},
      {"before: a year earlier", 5, &yearEarlier, true},
      {"before: the same time", 5, &sameTime, false},
      {"before: earlier that day", 5, &sameDayEarly, true},
      {"on: the time does not count", 3, &sameDayEarly, true},
      {"on: next day", 3, &nextDay, false},
      {"undated: on", 3, nullptr, false},
      {"undated: after", 4, nullptr, false},
      {"undated: all dates", 7, nullptr, true},
      {"all dates", 7, &yearEarlier, true},
      {"choice 6 lets nothing pass", 6, &sameTime, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DateMatches(DateFilter(c.choice), c.date), c.passes);
  }
}

// Empty text shows "n/a". Text longer than 255 characters is cut to its first 250 plus "...", so
// 300 'q's give 250 and "...", while exactly 255 stays whole.
TEST(FilterRulesTest, SearchedInformation) {
  EXPECT_EQ(SearchedInformation(""), "n/a");
  EXPECT_EQ(SearchedInformation("xaby"), "xaby");
  const std::string longText(300, 'q');
  EXPECT_EQ(SearchedInformation(longText), std::string(250, 'q') + "...");
  EXPECT_EQ(SearchedInformation(std::string(255, 'q')), std::string(255, 'q'));
}

}  // namespace
}  // namespace ombra::glintlist
