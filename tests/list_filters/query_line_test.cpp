// The export's date line and query line.
#include "annotation_list/query_line.h"
#include "list_filter_fixture.h"

namespace ombra::test {
namespace {

using glintlist::AnnotListSettings;

// The date line is month/day/year on the 12-hour clock: 17 prints as 05 PM, 12 as 12 PM and 0 as
// 12 AM. A year of 100 prints whole, while 101 and 205 print only their last two digits, 01 and
// 05. Every line ends in CRLF.
TEST_F(ListFilterTest, TheDateLineUsesTheTwelveHourClockAndAShortYear) {
  const struct {
    const char* name;
    Int16 year, hour, minute, second;
    const char* line;
  } cases[] = {
      {"17:30:05", 97, 17, 30, 5, "Date exported:  09/17/97, 05:30:05 PM\r\n"},
      {"noon", 97, 12, 0, 0, "Date exported:  09/17/97, 12:00:00 PM\r\n"},
      {"midnight", 97, 0, 0, 0, "Date exported:  09/17/97, 12:00:00 AM\r\n"},
      {"2000", 100, 9, 1, 2, "Date exported:  09/17/100, 09:01:02 AM\r\n"},
      {"2001", 101, 9, 1, 2, "Date exported:  09/17/01, 09:01:02 AM\r\n"},
      {"2105", 205, 9, 1, 2, "Date exported:  09/17/05, 09:01:02 AM\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Only the year, hour, minute and second vary; the date is always September 17.
    DateRecord now{c.year, 9, 17, c.hour, c.minute, c.second, 0, 4, 0};
    EXPECT_EQ(glintlist::ExportDateLine(now), c.line);
  }
}

// Everything from the first dot on is dropped, so report.v2.pdf gives report, a title with no dot
// stays whole, and .pdf gives an empty name.
TEST_F(ListFilterTest, TheDefaultFileNameIsTheTitleUpToItsFirstDot) {
  const struct {
    const char* title;
    const char* name;
  } cases[] = {
      {"sample.pdf", "sample"},
      {"bzip2-manual.pdf", "bzip2-manual"},
      {"report.v2.pdf", "report"},
      {"Untitled", "Untitled"},
      {".pdf", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    EXPECT_EQ(glintlist::ExportFileName(c.title), c.name);
  }
}

TEST_F(ListFilterTest, TheQueryLineStatesEveryFilter) {
  SetFileValue("string2", "To page 3");
  const AnnotListSettings base = glintlist::gAnnotListSettings;
  // Each case starts with every filter at its all value (type -1, page 8, information 8, date 7)
  // and then applies its own change, so the line differs only in that filter.
  const auto with = [&](auto change) {
    AnnotListSettings s = base;
    s.typeChoice = -1;
    s.onPageChoice = 8;
    s.informationChoice = 8;
    s.createdChoice = 7;
    change(s);
    return s;
  };
  const struct {
    const char* name;
    AnnotListSettings settings;
    // The subtype is passed apart from the settings. Text shows as Note, and VELK_scribbet shows
    // as scribbet without its prefix. With no subtype, typeChoice -1 gives All Types and 1000
    // gives an empty field.
    std::optional<std::string> subtype;
    const char* line;
  } cases[] = {
      {"nothing", with([](AnnotListSettings&) {}), std::nullopt, "Query:  All Types, All Pages, All Info, All Dates"},
      {"Text", with([](AnnotListSettings& s) { s.typeChoice = 3; }), "Text", "Query:  Note, All Pages, All Info, All Dates"},
      {"VELK_scribbet", with([](AnnotListSettings& s) { s.typeChoice = 5; }), "VELK_scribbet",
       "Query:  scribbet, All Pages, All Info, All Dates"},
      {"Link", with([](AnnotListSettings& s) { s.typeChoice = 4; }), "Link", "Query:  Link, All Pages, All Info, All Dates"},
      {"no entry", with([](AnnotListSettings& s) { s.typeChoice = 1000; }), std::nullopt,
       "Query:  , All Pages, All Info, All Dates"},
      {"on page 3", with([](AnnotListSettings& s) { s.onPageChoice = 3; s.frompage = 2; }), std::nullopt,
       "Query:  All Types, On pg. 3, All Info, All Dates"},
      {"after 3", with([](AnnotListSettings& s) { s.onPageChoice = 4; s.frompage = 3; }), std::nullopt,
       "Query:  All Types, After pg. 3 , , All Info, All Dates"},
      {"before 3", with([](AnnotListSettings& s) { s.onPageChoice = 5; s.topage = 1; }), std::nullopt,
       "Query:  All Types, Before pg. 3 , , All Info, All Dates"},
      {"from 3 to 40 of 10", with([](AnnotListSettings& s) { s.onPageChoice = 6; s.frompage = 2; s.topage = 40; }),
       std::nullopt, "Query:  All Types, From 3 to 10, All Info, All Dates"},
      {"from 3 to open", with([](AnnotListSettings& s) { s.onPageChoice = 6; s.frompage = 2; s.topage = -1; }),
       std::nullopt, "Query:  All Types, From 3 to 0, All Info, All Dates"},
      {"info 6", with([](AnnotListSettings& s) { s.informationChoice = 6; }), std::nullopt,
       "Query:  All Types, All Pages, All Info, All Dates"},
      {"contains string2", with([](AnnotListSettings& s) { s.informationChoice = 4; }), std::nullopt,
       "Query:  All Types, All Pages, Contains \"To page 3\", All Dates"},
      {"contains a missing string3", with([](AnnotListSettings& s) { s.informationChoice = 5; }), std::nullopt,
       "Query:  All Types, All Pages, Contains \"None...\", All Dates"},
      {"info 0", with([](AnnotListSettings& s) { s.informationChoice = 0; }), std::nullopt,
       "Query:  All Types, All Pages, Contains \"None...\", All Dates"},
      {"on a date", with([](AnnotListSettings& s) { s.createdChoice = 3; s.year = 97; s.month = 9; s.day = 17; s.hour = 17; s.minute = 30; s.second = 5; }),
       std::nullopt, "Query:  All Types, All Pages, All Info, On 09/17/97, 17:30:05 PM"},
      {"after, 2000", with([](AnnotListSettings& s) { s.createdChoice = 4; s.year = 100; s.month = 1; s.day = 2; s.hour = 3; s.minute = 4; s.second = 5; }),
       std::nullopt, "Query:  All Types, All Pages, All Info, After 01/02/100, 03:04:05 AM"},
      {"before, 2003", with([](AnnotListSettings& s) { s.createdChoice = 5; s.year = 103; s.month = 12; s.day = 31; s.hour = 12; s.minute = 0; s.second = 0; }),
       std::nullopt, "Query:  All Types, All Pages, All Info, Before 12/31/103, 12:00:00 PM"},
  };
  // On prints frompage + 1. After prints frompage as stored, followed by " , ,". Before prints
  // topage + 2. A range prints frompage + 1 and topage + 1 capped at the page count of 10 passed
  // here, so topage 40 shows as 10 and -1 as 0.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Information 4 quotes string2 and 5 quotes string3, which shows as None... when missing.
    // Information 0 also gives Contains "None..." and 6 gives All Info. Dates keep the 24-hour
    // hour with an AM or PM suffix and print the year as stored, so 100 and 103 appear whole.
    EXPECT_EQ(glintlist::BuildQueryLine(c.settings, 10, c.subtype), c.line);
  }
  // A 255-character string2 is quoted whole.
  AnnotListSettings longText = with([](AnnotListSettings& s) { s.informationChoice = 4; });
  SetFileValue("string2", std::string(255, 'x').c_str());
  EXPECT_EQ(glintlist::BuildQueryLine(longText, 10, std::nullopt),
            "Query:  All Types, All Pages, Contains \"" + std::string(255, 'x') + "\", All Dates");
}

}  // namespace
}  // namespace ombra::test
