// threadly32's scans on small fixture pages, through the real plug-in: the
// links each scan makes, as the words they cover and the page they lead to.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/viewer_test.h"
#include "tests/text_scans/scan_session.h"

namespace ombra::test {
namespace {

using fixtures::TextLine;
using Lines = std::vector<std::string>;

// Runs tables of fixture pages through a fresh viewer with threadly32 loaded, one case at a time,
// and compares the links it adds to page 1 with the expected words and target pages.
class LinkScansTest : public ViewerTest {
 protected:
  // One fixture page and what the scan must make from it: links in the order they are dumped, each
  // as "covered words -> page N", and the alert texts, which are empty by default.
  struct Case {
    const char* name;
    std::vector<TextLine> lines;
    std::string select;  // the selection command, after the document opened
    Lines links;         // LinksAsWords
    Lines alerts = {};   // ShownTexts
    // Page count of the written PDF, so targets above 20 lie outside the document: 2019 in
    // AllNumbers is out, and so is printed 19 plus offset 2, which is 21.
    int pages = 20;
  };

  // Runs Threadly with the settings given and checks the links and alerts.
  void Check(const std::string& settings, const Case& c) {
    SCOPED_TRACE(c.name);
    // The section header is prepended here, so each test passes only its keys, such as
    // "start=1\n".
    WriteSettingsFile("[Threadly 1.2]\n" + settings);
    // An ASSERT stops this case when the plug-in fails to load; the calling loop then sees
    // HasFatalFailure and ends the test.
    ASSERT_EQ(LoadPlugIn("threadly32").status, viewer::PlugInStatus::kLoaded);
    const std::string pdf = WriteLinesPdf(SettingsFolder(), c.lines, c.pages);
    // The script opens the page, applies the case's selection and runs the Threadly menu. It then
    // dumps the annotations, the words of page 1 and the selection, which LinksAsWords and
    // OutputBlock read back.
    const SessionRun run = RunSession("open \"" + pdf + "\"\n" + c.select +
                                      "\nmenu Extensions/Ombra/Threadly\ndump annotations\n"
                                      "dump words 1\ndump selection\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(LinksAsWords(run.out), c.links) << run.out;
    EXPECT_EQ(ShownTexts(), c.alerts);
    // The command must leave no selection behind, whatever it linked.
    EXPECT_EQ(OutputBlock(run.out, "selection:"), Lines{"selection: none"});
  }
};

// With start=0 a number opening a line begins an entry that runs until the next such number,
// including wrapped lines. A number directly followed by another number gets a link of its own.
TEST_F(LinkScansTest, StartOfLine) {
  const Case cases[] = {
      {"two entries, each over its line",
       {Line("12 Introduction", 700), Line("15 Chapter One", 684)},
       "select-words 1 0-5",
       {"12 Introduction -> page 12", "15 Chapter One -> page 15"}},
      {"a number followed by a number is a link of its own",
       {Line("12 13 Intro", 700), Line("15 Next", 684)},
       "select-words 1 0-5",
       {"12 -> page 12", "13 Intro -> page 13", "15 Next -> page 15"}},
      {"a number inside the entry is part of it",
       {Line("12 Chapter 3 Basics", 700), Line("15 Next", 684)},
       "select-words 1 0-6",
       {"12 Chapter 3 Basics -> page 12", "15 Next -> page 15"}},
      {"the look-ahead at a range's end leaks nothing into the next range",
       {Line("12 Introduction see 3", 700), Line("15 Methods", 684)},
       "select-words 1 0-4 4-6",
       {"12 Introduction see 3 -> page 12", "15 Methods -> page 15"}},
      {"a title wrapping onto a line flush with its number stays whole",
       {Line("12 A title that runs", 700), Line("onto the next line", 684), Line("15 Next", 668)},
       "select-words 1 0-11",
       {"12 A title that runs onto the next line -> page 12", "15 Next -> page 15"}},
      {"a number opening the last word of the selection gets no link",
       {Line("12 Introduction", 700), Line("15", 684)},
       "select-words 1 0-3",
       {"12 Introduction -> page 12"}},
  };
  // Each case needs a fresh viewer, so TearDown and SetUp run between cases. After a fatal failure
  // the test returns rather than running later cases on a broken fixture.
  for (const Case& c : cases) {
    Check("start=0\n", c);
    if (HasFatalFailure()) return;
    TearDown();
    SetUp();
  }
}

// With start=1 a number closing a line ends the entry, and the link covers the whole entry back to
// its start, including dot leaders and earlier lines. A bold line without a number stays out.
TEST_F(LinkScansTest, EndOfLine) {
  const Case cases[] = {
      {"dot leaders are part of the rectangle",
       {Line("Introduction ....... 12", 700), Line("Chapter One ....... 15", 684)},
       "select-words 1 0-7",
       {"Introduction ....... 12 -> page 12", "Chapter One ....... 15 -> page 15"}},
      {"a number followed by a number is a link over itself",
       {Line("Apple 12 15", 700), Line("Banana 7", 684)},
       "select-words 1 0-5",
       {"12 -> page 12", "15 -> page 15", "Banana 7 -> page 7"}},
      {"a number in mid-line is ordinary text",
       {Line("Chapter 1 Basics ..... 7", 700)},
       "select-words 1 0-5",
       {"Chapter 1 Basics ..... 7 -> page 7"}},
      {"a bold heading without a number stays out of the link",
       {Line("Part One", 700, 72, "Times-Bold"), Line("Intro 3", 684)},
       "select-words 1 0-4",
       {"Intro 3 -> page 3"}},
      {"a number closing a range closes its line, over the whole line",
       {Line("Intro 3", 700), Line("Next 5", 684)},
       "select-words 1 0-2 2-4",
       {"Intro 3 -> page 3", "Next 5 -> page 5"}},
      {"a title running over two lines",
       {Line("A long title", 700), Line("goes on here 9", 684)},
       "select-words 1 0-7",
       {"A long title goes on here 9 -> page 9"}},
  };
  for (const Case& c : cases) {
    Check("start=1\n", c);
    if (HasFatalFailure()) return;
    TearDown();
    SetUp();
  }
}

// With start=2 each page number gets its own link, and a trailing comma stays with it, as in "4,".
// The first number outside the document, 2019 on a 20-page file, shows the alert and ends the
// scan, and the links made before it are kept.
TEST_F(LinkScansTest, AllNumbers) {
  const Case cases[] = {
      {"every page number is a link over itself",
       {Line("see pages 4, 9 and 12", 700)},
       "select-words 1 0-6",
       {"4, -> page 4", "9 -> page 9", "12 -> page 12"}},
      {"a number outside the document stops the scan; earlier links stay",
       {Line("see 4 and 2019 or 5", 700)},
       "select-words 1 0-6",
       {"4 -> page 4"},
       {"Page number encountered that\nisn't in this document."}},
      {"an ISBN-like run saturates and is outside the document",
       {Line("see 99999999999 first", 700)},
       "select-words 1 0-3",
       {},
       {"Page number encountered that\nisn't in this document."}},
  };
  for (const Case& c : cases) {
    Check("start=2\n", c);
    if (HasFatalFailure()) return;
    TearDown();
    SetUp();
  }
}

// The offset is added to the printed number before the range check: 3 + 2 = 5 links, while 19 + 2
// = 21 exceeds 20 pages and raises the alert.
TEST_F(LinkScansTest, TheOffsetIsCheckedWide) {
  const Case cases[] = {
      {"an offset leading past the last page",
       {Line("Intro 3", 700), Line("Next 19", 684)},
       "select-words 1 0-4",
       {"Intro 3 -> page 5"},
       {"Page number encountered that\nisn't in this document."}},
  };
  Check("start=1\noffset=2\n", cases[0]);
  TearDown();
  SetUp();
  // 3 + 2147483647 is past the 32-bit int maximum. The expected alert and absence of links show
  // that the sum does not wrap to a small or negative page.
  const Case overflow{"an offset that would overflow 32 bits",
                      {Line("Intro 3", 700)},
                      "select-words 1 0-2",
                      {},
                      {"Page number encountered that\nisn't in this document."}};
  Check("start=1\noffset=2147483647\n", overflow);
}

}  // namespace
}  // namespace ombra::test
