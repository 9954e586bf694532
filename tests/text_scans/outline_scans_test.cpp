// tabsmith32's scans on small fixture pages, through the real plug-in: the
// outline entries each scan makes, as `dump outline` prints them (titles
// indented by level).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/viewer_test.h"
#include "tests/text_scans/scan_session.h"

namespace ombra::test {
namespace {

using fixtures::TextLine;
using Lines = std::vector<std::string>;

// Each case writes its own settings, loads tabsmith32, opens a fixture document, runs the
// selection and the Tabsmith menu item, and compares `dump outline` and the texts shown with the
// case.
class OutlineScansTest : public ViewerTest {
 protected:
  // `lines` fills page 1 of the fixture document; the other pages come as ManyPages makes them.
  struct Case {
    const char* name;
    std::vector<TextLine> lines;
    std::string select;  // the selection command, after the document opened
    Lines outline;       // `dump outline` from its first line
    // Texts the plug-in showed during the run, compared with ShownTexts; left empty, no text may
    // be shown.
    Lines alerts = {};   // ShownTexts
    // The page count of the document. A page number above it is outside the document: 30 with the
    // default 20 pages stops the scan with kOutsideAlert.
    int pages = 20;
  };

  void Check(const std::string& settings, const Case& c) {
    SCOPED_TRACE(c.name);
    // The settings go under the "[Tabsmith 1.2]" header and are written before the plug-in is
    // loaded and the session runs.
    WriteSettingsFile("[Tabsmith 1.2]\n" + settings);
    ASSERT_EQ(LoadPlugIn("tabsmith32").status, viewer::PlugInStatus::kLoaded);
    const std::string pdf = WriteLinesPdf(SettingsFolder(), c.lines, c.pages);
    // The last command, `dump selection`, checks that the command leaves no selection behind
    // ("selection: none").
    const SessionRun run = RunSession("open \"" + pdf + "\"\n" + c.select +
                                      "\nmenu Extensions/Ombra/Tabsmith\ndump outline\ndump selection\n");
    EXPECT_EQ(run.status, 0) << run.err;
    // The block runs from "outline:" to the next command echo, and its indentation is kept: two
    // blanks for each level, so depth is compared as well as titles and pages.
    EXPECT_EQ(OutputBlock(run.out, "outline:"), c.outline) << run.out;
    EXPECT_EQ(ShownTexts(), c.alerts);
    EXPECT_EQ(OutputBlock(run.out, "selection:"), Lines{"selection: none"});
  }

  // The first case runs in the fixture the test started with. After each case, TearDown and SetUp
  // give the next case a fresh viewer and folder. A fatal failure, such as the plug-in not
  // loading, stops the remaining cases.
  void CheckAll(const std::string& settings, const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      Check(settings, c);
      if (HasFatalFailure()) return;
      TearDown();
      SetUp();
    }
  }
};

// The newline belongs to the expected text; ShownTexts must match it exactly.
constexpr const char* kOutsideAlert = "Page number encountered that\nisn't in this document.";

// Runs with start=0, where the page number opens each line. The selections are half-open word
// ranges: "0-4" covers words 0 to 3 ("12", "Introduction", "15", "Methods"), and "0-4 4-6" makes
// two ranges. The third case uses 10 pages, so 13 is beyond the page count and joins the title; in
// the second case, with the default 20 pages, that 13 is a page number and is skipped.
TEST_F(OutlineScansTest, StartOfLine) {
  CheckAll("start=0\n", {
      {"two entries of one style",
       {Line("12 Introduction", 700), Line("15 Methods", 684)},
       "select-words 1 0-4",
       {"outline:", "  \"Introduction\" -> page 12", "  \"Methods\" -> page 15"}},
      {"a page number after the entry's number is skipped",
       {Line("12 13 Introduction", 700)},
       "select-words 1 0-3",
       {"outline:", "  \"Introduction\" -> page 12"}},
      {"a number after it that is no page joins the title",
       {Line("2 13 Introduction", 700)},
       "select-words 1 0-3",
       {"outline:", "  \"13 Introduction\" -> page 2"},
       {},
       10},
      {"the look-ahead at a range's end leaks nothing into the next range",
       {Line("12 Introduction see 3", 700), Line("15 Methods", 684)},
       "select-words 1 0-4 4-6",
       {"outline:", "  \"Introduction see 3\" -> page 12", "  \"Methods\" -> page 15"}},
      {"a title wrapping onto a line flush with its number stays whole",
       {Line("12 A title that runs", 700), Line("onto the next line", 684), Line("15 Next", 668)},
       "select-words 1 0-11",
       {"outline:", "  \"A title that runs onto the next line\" -> page 12", "  \"Next\" -> page 15"}},
      {"an indented entry is a level deeper",
       {Line("1 Part", 700), Line("2 Chapter", 684, 90), Line("3 Section", 668, 108), Line("4 Part", 652)},
       "select-words 1 0-8",
       {"outline:", "  \"Part\" -> page 1", "    \"Chapter\" -> page 2", "      \"Section\" -> page 3",
        "  \"Part\" -> page 4"}},
      {"a number outside the document stops the scan; earlier entries stay",
       {Line("1 Intro", 700), Line("30 Far", 684), Line("2 Next", 668)},
       "select-words 1 0-6",
       {"outline:", "  \"Intro\" -> page 1"},
       {kOutsideAlert}},
  });
}

// 21 lines, each starting 10 points further in: 21 styles, so the style
// table grows past its first 20 entries and each keeps its level.
std::vector<TextLine> Staircase() {
  std::vector<TextLine> lines;
  // Line k is "Step k+1 2" in 8-point Times-Roman at y = 740 − 14k and x = 40 + 10k, so the last
  // line, k = 20, sits at (240, 460). Each line ends with page number 2, so the 21 lines are 63
  // words.
  for (int k = 0; k < 21; ++k) lines.push_back(Line("Step " + std::to_string(k + 1) + " 2", 740 - 14 * k, 40 + 10 * k, "Times-Roman", 8));
  return lines;
}

Lines StaircaseOutline() {
  Lines outline{"outline:"};
  for (int k = 0; k < 21; ++k) {
    // Entry k gets 2k + 2 blanks, one level per step: "Step 1" has 2 blanks and "Step 21" has 42.
    outline.push_back(std::string(2 * k + 2, ' ') + "\"Step " + std::to_string(k + 1) + "\" -> page 2");
  }
  return outline;
}

// A line of 60 words of six letters (419 characters), then a page number.
std::string LongTitle() {
  std::string text;
  // Word k is "word" followed by the letters 'a' + k/26 and 'a' + k%26: k = 0 gives "wordaa", k =
  // 27 gives "wordbb", k = 59 gives "wordch".
  for (int k = 0; k < 60; ++k) text += (k == 0 ? "" : " ") + std::string("word") + char('a' + k / 26) + char('a' + k % 26);
  return text;
}

// Runs with start=1, where the page number closes each line and a number opening it is dropped.
TEST_F(OutlineScansTest, EndOfLine) {
  // In the last case, the first 36 words take 36·6 + 35 = 251 characters. Each later word would
  // pass 255, so it is left out, while the blanks before words still join until the title holds
  // 255: 251 characters plus four blanks.
  const std::string title = LongTitle();
  CheckAll("start=1\n", {
      {"a number opening the line is dropped",
       {Line("3 Results 17", 700)},
       "select-words 1 0-3",
       {"outline:", "  \"Results\" -> page 17"}},
      {"dot leaders stay out of the title",
       {Line("Introduction ....... 12", 700), Line("Methods ....... 15", 684)},
       "select-words 1 0-6",
       {"outline:", "  \"Introduction\" -> page 12", "  \"Methods\" -> page 15"}},
      {"a title over two lines of one style",
       {Line("A long title", 700), Line("goes on here 9", 684)},
       "select-words 1 0-7",
       {"outline:", "  \"A long title goes on here\" -> page 9"}},
      {"a heading before an indented line leads to the selection's page",
       {Line("Part One", 700), Line("Intro 3", 684, 90)},
       "select-words 1 0-4",
       {"outline:", "  \"Part One\" -> page 1", "    \"Intro\" -> page 3"}},
      {"a heading before a line in another font",
       {Line("Part One", 700, 72, "Times-Bold"), Line("Intro 3", 684)},
       "select-words 1 0-4",
       {"outline:", "  \"Part One\" -> page 1", "    \"Intro\" -> page 3"}},
      {"a number beyond the page count is title text",
       {Line("Chapter 99 Methods 5", 700)},
       "select-words 1 0-4",
       {"outline:", "  \"Chapter 99 Methods\" -> page 5"}},
      {"a line that holds only a page number makes no entry: its number is passed over",
       {Line("Intro 3", 700), Line("7", 684), Line("Methods 9", 668)},
       "select-words 1 0-5",
       {"outline:", "  \"Intro\" -> page 3", "  \"Methods\" -> page 9"}},
      {"a line of leaders only before an indented line makes no heading",
       {Line("Intro 3", 700), Line(". . . .", 684), Line("Methods 9", 668, 90)},
       "select-words 1 0-8",
       {"outline:", "  \"Intro\" -> page 3", "    \"Methods\" -> page 9"}},
      {"title words keep the characters that open them",
       {Line("Other \u2018make\u2019 Targets 8", 700), Line("The -v option 9", 684)},
       "select-words 1 0-8",
       {"outline:", "  \"Other \u2018make\u2019 Targets\" -> page 8", "  \"The -v option\" -> page 9"}},
      {"the full stop before dot leaders stays out of the title",
       {Line("Lookup. . . . . 14", 700)},
       "select-words 1 0-6",
       {"outline:", "  \"Lookup\" -> page 14"}},
      {"more than twenty line styles keep their levels", Staircase(), "select-words 1 0-63",
       StaircaseOutline()},
      {"no title exceeds 255 characters: the words that do not fit are left out, their blanks stay",
       {Line(title + " 4", 700, 10, "Times-Roman", 3)},
       "select-words 1 0-61",
       {"outline:", "  \"" + title.substr(0, 251) + "    \" -> page 4"}},
  });
}

// With offset=3, a page number read from a line gets 3 added ("Intro 3" leads to page 6), while a
// heading with no number leads to the selection's own page unchanged. In the second case, the
// document has one page, so 1 + 3 = 4 is outside it: the alert shows and only the heading stays.
TEST_F(OutlineScansTest, HeadingsIgnoreTheOffset) {
  CheckAll("start=1\noffset=3\n", {
      {"a heading leads to the selection's own page, the entry three pages on",
       {Line("Part One", 700), Line("Intro 3", 684, 90)},
       "select-words 1 0-4",
       {"outline:", "  \"Part One\" -> page 1", "    \"Intro\" -> page 6"}},
      {"a heading on the last page",
       {Line("Part One", 700), Line("Intro 1", 684, 90)},
       "select-words 1 0-4",
       {"outline:", "  \"Part One\" -> page 1"},
       {kOutsideAlert},
       1},
  });
}

}  // namespace
}  // namespace ombra::test
