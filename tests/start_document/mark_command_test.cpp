// hearthset32's mark command through the real plug-in: the question it
// asks, the marks it removes and the mark it adds.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/scripted_user.h"
#include "tests/start_document/marked_pdf.h"
#include "tests/support/viewer_test.h"

namespace ombra::test {
namespace {

// The \r\r between sentences is part of the text, and it is compared whole with the dialog's
// question control.
constexpr char kMarkedQuestion[] =
    "This document is already marked as an Hearthway document.\r\rWould you like to remove the "
    "Hearthway mark and make this an ordinary PDF document?";
constexpr char kUnmarkedQuestion[] =
    "This document is not marked as an Hearthway document.\r\rWould you like to mark it as an "
    "Hearthway document?";

// The annotation lines of one page of `dump annotations` output, without
// their leading blanks ("0 Text rect=... title=... date=... flags=0").
std::vector<std::string> PageLines(const std::string& out, int page) {
  // With several dumps in the output, rfind takes the last "page N: " header. Lines are collected
  // while they begin with two spaces, and those spaces are cut off.
  std::vector<std::string> lines;
  const std::string head = "page " + std::to_string(page) + ": ";
  std::size_t at = out.rfind(head);
  if (at == std::string::npos) return lines;
  // For example, "page 1: ...\n  0 Text ...\n  1 Hearthway ...\npage 2: ..." gives two lines.
  at = out.find('\n', at) + 1;
  while (at < out.size() && out.compare(at, 2, "  ") == 0) {
    const std::size_t end = out.find('\n', at);
    lines.push_back(out.substr(at + 2, end - at - 2));
    at = end + 1;
  }
  return lines;
}

// "0 Text title=..." cut to index, subtype and title.
std::string Short(const std::string& line) {
  // Keeps the text before " rect=" and the part from " title=" up to " date=". For example, "0
  // Text rect=1,1,1,1 title=- date=D flags=0" becomes "0 Text title=-".
  const std::size_t rect = line.find(" rect=");
  const std::size_t title = line.find(" title=");
  const std::size_t date = line.find(" date=");
  return line.substr(0, rect) + line.substr(title, date - title);
}

std::vector<std::string> ShortPage(const std::string& out, int page) {
  std::vector<std::string> lines;
  for (const std::string& line : PageLines(out, page)) lines.push_back(Short(line));
  return lines;
}

class MarkCommandTest : public ViewerTest {
 protected:
  void SetUp() override {
    ViewerTest::SetUp();
    // A plug-in that fails to load stops the test here.
    ASSERT_EQ(LoadPlugIn("hearthset32").status, viewer::PlugInStatus::kLoaded);
    path_ = SettingsFolder() + "/doc.pdf";
  }
  // The question static of the last run of dialog 104.
  std::string LastQuestion() {
    // Reads control 1007 from the last dialog run that was recorded.
    const auto runs = platform::DialogRuns();
    if (runs.empty()) return "(no dialog)";
    const platform::ControlView* question = platform::FindControl(runs.back().shown, 1007);
    return question != nullptr ? question->text : "(no question)";
  }
  SessionRun Run(const std::string& steps) {
    // Every run opens the document, runs the steps, then dumps annotations and document info;
    // tests look in that info for "modified: yes" or "modified: no".
    return RunSession("open \"" + path_ + "\"\n" + steps + "dump annotations\ndump info\n");
  }

  std::string path_;
};

TEST_F(MarkCommandTest, AMarkedPageAsksToRemoveAndOkRemovesEveryMarkOfPageOne) {
  // Page 1 has four annotations. The expected result keeps indices 0 and 3, numbered 0 and 1
  // again, so subtypes XHearthwayY and Hearthway are removed. The Text titled "Hearthway" stays.
  WriteMarkedPdf(path_, {{{"Text", ""}, {"XHearthwayY", ""}, {"Hearthway", ""}, {"Text", "Hearthway"}},
                         {{"Hearthway", ""}}});
  const SessionRun run = Run("answer press OK\nmenu Extensions/Ombra/Hearthset\n");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(LastQuestion(), kMarkedQuestion);
  EXPECT_EQ(ShortPage(run.out, 1),
            (std::vector<std::string>{"0 Text title=-", "1 Text title=\"Hearthway\""}));
  // A mark on page 2 is never seen.
  EXPECT_EQ(ShortPage(run.out, 2), std::vector<std::string>{"0 Hearthway title=-"});
  // All host resource counts must equal a default HostBalance after the run.
  EXPECT_EQ(CurrentHostBalance(), HostBalance{});
}

TEST_F(MarkCommandTest, AnUnmarkedPageAsksToMarkAndOkAppendsTheMark) {
  WriteMarkedPdf(path_, {{{"Text", ""}}, {{"Hearthway", ""}}});
  // The mark's date has one-second resolution. Taking the time before and after lets the clock
  // tick once during the run.
  const std::time_t before = std::time(nullptr);
  const SessionRun run = Run("answer press OK\nmenu Extensions/Ombra/Hearthset\n");
  const std::time_t after = std::time(nullptr);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(LastQuestion(), kUnmarkedQuestion);
  const std::vector<std::string> lines = PageLines(run.out, 1);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].substr(0, 7), "0 Text ");
  // The date of now, as the local calendar gives it.
  auto stamp = [](std::time_t when) {
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", std::localtime(&when));
    return std::string(text);
  };
  // The mark is appended after the Text as index 1, with a 1,1,1,1 box, title "Hearthway" and
  // flags=1.
  const std::string made = "1 Hearthway rect=1,1,1,1 title=\"Hearthway\" date=";
  EXPECT_TRUE(lines[1] == made + stamp(before) + " flags=1" || lines[1] == made + stamp(after) + " flags=1")
      << lines[1];
  EXPECT_NE(run.out.find("modified: yes"), std::string::npos) << run.out;
}

// A host error while the mark is being completed (its flags, title or
// date) takes the mark off the page again: no mark is left half made, and
// the next mark command marks the page whole.
TEST_F(MarkCommandTest, AMarkHalfMadeByAHostErrorIsTakenOffAgain) {
  // Each of the three host calls fails in turn, each time on a newly written document.
  for (const char* failing : {"PDModel.SetAnnotFlags=1", "PDModel.SetAnnotTitle=1", "PDModel.SetAnnotDate=1"}) {
    SCOPED_TRACE(failing);
    WriteMarkedPdf(path_, {{{"Text", ""}}});
    const SessionRun run = Run(std::string("host fail ") + failing +
                               "\nanswer press OK\nmenu Extensions/Ombra/Hearthset\n");
    EXPECT_NE(run.out.find("Injected error"), std::string::npos) << run.out;
    EXPECT_EQ(ShortPage(run.out, 1), (std::vector<std::string>{"0 Text title=-"}));
    // This run uses the document still open, without opening it again. Only the start of the date
    // is checked.
    const SessionRun again = RunSession("answer press OK\nmenu Extensions/Ombra/Hearthset\ndump annotations\n");
    ASSERT_EQ(again.status, 0) << again.err;
    const std::vector<std::string> lines = PageLines(again.out, 1);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[1].find("1 Hearthway rect=1,1,1,1 title=\"Hearthway\" date=2"), std::string::npos) << lines[1];
    EXPECT_NE(lines[1].find(" flags=1"), std::string::npos) << lines[1];
    // The document is closed so that the next round's open reads the file just written.
    RunSession("close\n");
  }
}

TEST_F(MarkCommandTest, CancelChangesNothing) {
  struct Case {
    const char* name;
    std::vector<std::vector<AnnotOnPage>> pages;
  };
  // After Cancel, the number of annotations must stay the same and the info must say "modified:
  // no", whether or not the page was marked.
  for (const Case& c : {Case{"Marked", {{{"Text", ""}, {"Hearthway", ""}}}}, Case{"Unmarked", {{{"Text", ""}}}}}) {
    SCOPED_TRACE(c.name);
    WriteMarkedPdf(path_, c.pages);
    const SessionRun run = Run("answer press Cancel\nmenu Extensions/Ombra/Hearthset\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(PageLines(run.out, 1).size(), c.pages[0].size());
    EXPECT_NE(run.out.find("modified: no"), std::string::npos) << run.out;
    RunSession("close\n");
  }
}

TEST_F(MarkCommandTest, AddingClearsTheTextSelectionRemovingKeepsIt) {
  struct Case {
    const char* name;
    std::vector<std::vector<AnnotOnPage>> pages;
    const char* selectionAfter;
  };
  // The text selected on page 1 before the command is cleared when the mark is added and still
  // present when the mark is removed.
  for (const Case& c : {Case{"Adding", {{}}, "selection: none"},
                        Case{"Removing", {{{"Hearthway", ""}}}, "selection: Text"}}) {
    SCOPED_TRACE(c.name);
    WriteMarkedPdf(path_, c.pages);
    const SessionRun run = Run(
        "select-text 1 60 735 200 710\nanswer press OK\nmenu Extensions/Ombra/Hearthset\ndump selection\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find(c.selectionAfter), std::string::npos) << run.out;
    RunSession("close\n");
  }
}

TEST_F(MarkCommandTest, TheMarkIsSavedAndReadOnlyDocumentsCannotBeMarked) {
  WriteMarkedPdf(path_, {{}});
  const std::string saved = SettingsFolder() + "/saved.pdf";
  // One script marks the document, saves it under a new name, opens that copy to dump it, then
  // opens it read-only and asks for the state of the command.
  const SessionRun run = RunSession("open \"" + path_ + "\"\nanswer press OK\nmenu Extensions/Ombra/Hearthset\n"
                                    "save \"" + saved + "\"\nclose\nopen \"" + saved +
                                    "\"\ndump annotations\nclose\nopen --read-only \"" + saved +
                                    "\"\nmenu-state Extensions/Ombra/Hearthset\nbutton-state VELK:hearthset\n");
  ASSERT_EQ(run.status, 0) << run.err;
  // The mark survives the save with its title.
  EXPECT_EQ(ShortPage(run.out, 1), std::vector<std::string>{"0 Hearthway title=\"Hearthway\""});
  EXPECT_NE(run.out.find("Extensions/Ombra/Hearthset: disabled"), std::string::npos) << run.out;
}

TEST_F(MarkCommandTest, OnTheBzip2ManualTheMarkIsTheFirstAnnotationOfPageOne) {
  const std::string manual = OMBRA_BZIP2_MANUAL;
  ASSERT_TRUE(std::filesystem::exists(manual)) << "no bzip2 manual at " << manual;
  // A real document copied over doc.pdf, so the mark goes onto a page the fixtures did not make.
  std::filesystem::copy_file(manual, path_);
  const SessionRun run = Run("answer press OK\nmenu Extensions/Ombra/Hearthset\n");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ShortPage(run.out, 1), std::vector<std::string>{"0 Hearthway title=\"Hearthway\""});
}

}  // namespace
}  // namespace ombra::test
