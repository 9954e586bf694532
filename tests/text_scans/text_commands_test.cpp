// What both text commands share, through the real plug-ins: the alerts, the
// cursor, the progress monitor, the selection cleared and the view redrawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/fixtures/pdf_fixtures.h"
#include "tests/support/viewer_test.h"
#include "tests/text_scans/scan_session.h"

namespace ombra::test {
namespace {

using Lines = std::vector<std::string>;

struct Command {
  const char* plugIn;
  const char* menu;
};

// Two entries, so every test that goes through ForEachCommand runs its body twice, first with
// threadly32 and then with tabsmith32.
constexpr Command kCommands[] = {
    {"threadly32", "menu Extensions/Ombra/Threadly"},
    {"tabsmith32", "menu Extensions/Ombra/Tabsmith"},
};

class TextCommandsTest : public ViewerTest {
 protected:
  // The sample document is written fresh on each call and the returned path is what the session's
  // open step uses.
  std::string SamplePath() {
    const std::string pdf = SettingsFolder() + "/sample.pdf";
    fixtures::WritePdf(fixtures::SampleDocument(), pdf);
    return pdf;
  }

  template <class Body>
  void ForEachCommand(Body body) {
    for (const Command& command : kCommands) {
      SCOPED_TRACE(command.plugIn);
      // ASSERT_EQ in a void member returns from ForEachCommand when the load fails, so that
      // plug-in's body never runs and no later command is tried.
      ASSERT_EQ(LoadPlugIn(command.plugIn).status, viewer::PlugInStatus::kLoaded);
      body(command);
      // An ASSERT inside the body only returns from the lambda, so this check is what stops the
      // loop after a fatal failure instead of running the next command.
      if (HasFatalFailure()) return;
      // Resetting the fixture here lets the next command start as a new test would, rather than in
      // the session the previous plug-in left behind.
      TearDown();
      SetUp();
    }
  }
};

TEST_F(TextCommandsTest, WithoutATextSelectionAlert12AndNothingChanges) {
  ForEachCommand([&](const Command& command) {
    const SessionRun run = RunSession("open \"" + SamplePath() + "\"\ndump annotations\ndump outline\n" +
                                      command.menu + "\ndump annotations\ndump outline\ndump cursor\n"
                                      "dump progress\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ShownTexts(), Lines{"You must select some text before\nmaking bookmarks and/or links."});
    // rfind with a start position of 0 is a prefix test: it returns 0 only when the first shown
    // line begins with "alert icon=3 ".
    EXPECT_EQ(ShownLines().at(0).rfind("alert icon=3 ", 0), 0u) << ShownLines().at(0);
    // before is the output up to the echo of the menu step; after starts at the first "> dump
    // annotations" that follows it, so the two dumps of each kind can be compared.
    const std::string before = run.out.substr(0, run.out.find("> menu"));
    const std::string after = run.out.substr(run.out.find("> dump annotations", run.out.find("> menu")));
    EXPECT_EQ(OutputBlock(before, "page 1:"), OutputBlock(after, "page 1:"));
    EXPECT_EQ(OutputBlock(before, "outline:"), OutputBlock(after, "outline:"));
    // The wait cursor gave way to the cursor shown before, none: set back as
    // a null cursor, which is the viewer's arrow.
    EXPECT_EQ(OutputBlock(run.out, "cursor:"), Lines{"cursor: stock 0"});
    EXPECT_EQ(OutputBlock(run.out, "progress:"), Lines{"progress: none"});
  });
}

TEST_F(TextCommandsTest, APageWithoutWordsAlert11ThenTheSelectionIsCleared) {
  ForEachCommand([&](const Command& command) {
    fixtures::DocSpec spec = fixtures::ManyPages(2);
    // Clearing the second page's lines leaves a page without words, and select-words 2 0-3 then
    // selects on that page.
    spec.pages[1].lines.clear();
    const std::string pdf = SettingsFolder() + "/empty-page.pdf";
    fixtures::WritePdf(spec, pdf);
    const SessionRun run = RunSession("open \"" + pdf + "\"\nselect-words 2 0-3\n" + command.menu +
                                      "\ndump selection\ndump annotations\ndump outline\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ShownTexts(), Lines{"There are no words in the selection.\nSelect some text and try again."});
    EXPECT_EQ(OutputBlock(run.out, "selection:"), Lines{"selection: none"});
    // These checks show neither command added annotations or outline entries after its alert.
    EXPECT_NE(run.out.find("0 annotations"), std::string::npos);
    EXPECT_NE(run.out.find("outline: none"), std::string::npos);
  });
}

TEST_F(TextCommandsTest, TheScanDrivesTheProgressMonitorAndRedrawsTheView) {
  ForEachCommand([&](const Command& command) {
    const SessionRun run = RunSession("open \"" + SamplePath() + "\"\ndump cursor\n"
                                      "select-text 1 60 668 300 600\ndump drawing\n" +
                                      command.menu + "\ndump cursor\ndump progress\ndump drawing\n");
    EXPECT_EQ(run.status, 0) << run.err;
    // One begin, a duration of 13, every value from 0 to 13 (14 updates) and one end: the scan
    // reports each step once and in order.
    EXPECT_EQ(OutputBlock(run.out, "begin;"),
              Lines{"begin; duration 13; values 0 1 2 3 4 5 6 7 8 9 10 11 12 13 (14 updates); end"});
    EXPECT_EQ(OutputBlock(run.out, "redraw"), Lines{"redraw (0,0)-(800,1000)"});
    EXPECT_EQ(OutputBlock(run.out, "cursor:"), Lines{"cursor: none"});
    EXPECT_TRUE(ShownTexts().empty());
  });
}

TEST_F(TextCommandsTest, WithoutAProgressMonitorTheScanStillWorks) {
  ForEachCommand([&](const Command& command) {
    const SessionRun run = RunSession("open \"" + SamplePath() + "\"\nhost progress-monitor off\n"
                                      "select-text 1 60 668 300 600\n" +
                                      command.menu + "\ndump progress\ndump annotations\ndump outline\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(OutputBlock(run.out, "progress:"), Lines{"progress: none"});
    // Each command is expected to produce only its own kind of result: threadly32 leaves 7
    // annotations, and tabsmith32 an outline with "Notes and links" to page 3 followed by
    // "Introduction". Each expectation is the negation of the other, so a plug-in producing the
    // wrong result fails too.
    const bool links = std::string(command.plugIn) == "threadly32";
    EXPECT_EQ(run.out.find("7 annotations") != std::string::npos, links) << run.out;
    EXPECT_EQ(run.out.find("\"Notes and links\" -> page 3\n  \"Introduction\"") != std::string::npos, !links)
        << run.out;
  });
}

}  // namespace
}  // namespace ombra::test
