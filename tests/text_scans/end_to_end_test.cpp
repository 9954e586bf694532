// End to end: the sample's table of contents, a texinfo-like contents page
// and the bzip2 manual's, with both plug-ins, as a user does it in a
// session; what they made survives a save and a reopen.
#include <gtest/gtest.h>

#include <qpdf/QPDF.hh>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/fixtures/pdf_fixtures.h"
#include "tests/support/viewer_test.h"
#include "tests/text_scans/scan_session.h"

namespace ombra::test {
namespace {

using Lines = std::vector<std::string>;

class TextEndToEndTest : public ViewerTest {
 protected:
  std::string SamplePath() {
    const std::string pdf = SettingsFolder() + "/sample.pdf";
    fixtures::WritePdf(fixtures::SampleDocument(), pdf);
    return pdf;
  }
};

const Lines kSampleOutline = {
    "outline:",
    "  \"Introduction\" -> page 1 /Fit",
    "  \"Getting started\" -> page 2 /Fit",
    "    \"Installing the plug-ins\" -> page 2 /Fit",
    "  \"Notes and links\" -> page 3 /Fit",
    "  \"Introduction\" -> page 1 /XYZ 0 792 1",
    "  \"Getting started\" -> page 2 /XYZ 0 792 1",
    "    \"Installing the plug-ins\" -> page 2 /XYZ 0 792 1",
    "  \"Notes and links\" -> page 3 /XYZ 0 792 1",
};

TEST_F(TextEndToEndTest, TheSampleTableOfContentsWithBothPlugInsSavedAndReopened) {
  LoadPlugIns({"tabsmith32", "threadly32"});
  const std::string saved = SettingsFolder() + "/with-links.pdf";
  const SessionRun run = RunSession(
      "open \"" + SamplePath() + "\"\n"
      "select-text 1 60 668 300 600\nmenu Extensions/Ombra/Threadly\n"
      "select-text 1 60 668 300 600\nmenu Extensions/Ombra/Tabsmith\n"
      "dump words 1\n"
      "save \"" + saved + "\"\nclose\nopen \"" + saved + "\"\n"
      "dump annotations\ndump outline --dests\n");
  ASSERT_EQ(run.status, 0) << run.err << run.out;
  EXPECT_TRUE(ShownTexts().empty());
  EXPECT_EQ(LinksAsWords(run.out),
            (Lines{"Getting started 2 -> page 2", "Introduction 1 -> page 1", "Getting started 2 -> page 2",
                   "Installing the plug-ins 2 -> page 2", "Notes and links 3 -> page 3"}))
      << "the sample's own link to page 2 first, then one link per line";
  const Lines annotations = OutputBlock(run.out, "page 1:");
  ASSERT_GE(annotations.size(), 7u);
  EXPECT_EQ(annotations[0], "page 1: 6");
  EXPECT_EQ(annotations[3].substr(0, 48), "  2 Link rect=72,664.196,140.328,653.396 title=-");
  EXPECT_EQ(OutputBlock(run.out, "outline:"), kSampleOutline);
}

// The outline of a saved file as a reader walks it with qpdf: from the
// root's /First along /Next, each entry's children (its /First) before its
// next sibling; one line per entry, indented two blanks a level, with its
// title and the page its GoTo action leads to (1-based; 0 for none).
Lines SavedOutline(const std::string& path) {
  QPDF pdf;
  pdf.processFile(path.c_str());
  std::map<QPDFObjGen, int> pageNumbers;
  for (QPDFObjectHandle page : pdf.getAllPages()) {
    pageNumbers.emplace(page.getObjGen(), static_cast<int>(pageNumbers.size()) + 1);
  }
  Lines lines;
  std::function<void(QPDFObjectHandle, int)> walk = [&](QPDFObjectHandle entry, int depth) {
    // A bound against a chain that loops.
    for (; entry.isDictionary() && lines.size() < 100; entry = entry.getKey("/Next")) {
      const QPDFObjectHandle target = entry.getKey("/A").getKey("/D").getArrayItem(0);
      const auto page = pageNumbers.find(target.getObjGen());
      lines.push_back(std::string(2 * depth, ' ') + entry.getKey("/Title").getUTF8Value() + " -> page " +
                      std::to_string(page == pageNumbers.end() ? 0 : page->second));
      walk(entry.getKey("/First"), depth + 1);
    }
  };
  walk(pdf.getRoot().getKey("/Outlines").getKey("/First"), 0);
  return lines;
}

// A contents page as texinfo sets one (`ombra-mkpdf contents`): a chapter
// line's first word (after its number) starts no line of the page, so the
// chapters are level 1; the sections are 3 and the appendix and index lines,
// which start at the chapters' edge, 2. The entries the outline command
// makes, saved, are the page's own hierarchy: the appendix and the index
// beside the chapters, not under the last one.
TEST_F(TextEndToEndTest, AContentsPageBecomesItsOwnHierarchy) {
  LoadPlugIn("tabsmith32");
  const std::string pdf = SettingsFolder() + "/contents.pdf";
  fixtures::WritePdf(fixtures::ContentsManual(), pdf);
  const std::string saved = SettingsFolder() + "/with-outline.pdf";
  const SessionRun run = RunSession("open \"" + pdf + "\"\nselect-text 1 60 740 560 530\n"
                                    "menu Extensions/Ombra/Tabsmith\nsave \"" + saved + "\"\n");
  ASSERT_EQ(run.status, 0) << run.err << run.out;
  EXPECT_TRUE(ShownTexts().empty()) << testing::PrintToString(ShownTexts());
  EXPECT_EQ(SavedOutline(saved), (Lines{"Table of Contents -> page 1",
                                        "Introduction -> page 2",
                                        "Getting started -> page 3",
                                        "  2.1 Installing -> page 3",
                                        "  2.2 First steps -> page 4",
                                        "Reference -> page 5",
                                        "  3.1 Commands -> page 5",
                                        "  3.2 Settings -> page 6",
                                        "Appendix A Licence -> page 7",
                                        "  A.1 Terms -> page 7",
                                        "Index -> page 8"}));
}

TEST_F(TextEndToEndTest, DefaultLinksAreInvisibleBlackAndShowTheCurrentView) {
  LoadPlugIn("threadly32");
  const SessionRun run = RunSession("open \"" + SamplePath() + "\"\n"
                                    "select-text 1 60 668 300 600\nmenu Extensions/Ombra/Threadly\n"
                                    "dump annot 1 2\ndump annot 1 5 A\n");
  ASSERT_EQ(run.status, 0) << run.err << run.out;
  EXPECT_EQ(OutputBlock(run.out, "/A"),
            (Lines{"/A << /D [page 1 /XYZ 0 792 1] /S /GoTo /Type /Action >>", "/Border [0 0 0]", "/C [0 0 0]",
                   "/InvisibleRect /N", "/P page 1", "/Rect [72 653.396 140.328 664.196]", "/Subtype /Link",
                   "/Type /Annot"}))
      << run.out;
  EXPECT_NE(run.out.find("/A << /D [page 3 /XYZ 0 792 1] /S /GoTo /Type /Action >>"), std::string::npos);
}

TEST_F(TextEndToEndTest, ACustomColourFromTheColourDialog) {
  LoadPlugIn("threadly32");
  const SessionRun run = RunSession(
      "open \"" + SamplePath() + "\"\n"
      "answer press 1008; press OK\n"
      "answer combo 1016 0; combo 324 8; press OK\n"
      "answer set 706 \"255\"; set 707 \"128\"; set 708 \"0\"; press OK\n"
      "menu \"Edit/Ombra Prefs/Threadly...\"\n");
  ASSERT_EQ(run.status, 0) << run.err << run.out;
  const std::string settings = ReadSettingsFile();
  for (const char* entry : {"color=8\n", "red=65280\n", "green=32768\n", "blue=0\n"}) {
    EXPECT_NE(settings.find(entry), std::string::npos) << entry << " in\n" << settings;
  }
}

TEST_F(TextEndToEndTest, AppearanceAndMagnificationChosenInLinkProperties) {
  LoadPlugIn("threadly32");
  const SessionRun run = RunSession(
      "open \"" + SamplePath() + "\"\n"
      "answer press 1008; press OK\n"
      "answer combo 1016 0; combo 323 2; combo 325 1; combo 1018 2; combo 324 1; combo 313 3; press OK\n"
      "menu \"Edit/Ombra Prefs/Threadly...\"\n"
      "show settings\n"
      "select-text 1 60 668 300 600\nmenu Extensions/Ombra/Threadly\ndump annotations\n");
  ASSERT_EQ(run.status, 0) << run.err << run.out;
  const std::string settings = ReadSettingsFile();
  for (const char* entry : {"width=3\n", "style=1\n", "visible=1\n", "highlight=2\n", "color=1\n", "red=0\n",
                            "green=0\n", "blue=65536\n", "fitType=3\n"}) {
    EXPECT_NE(settings.find(entry), std::string::npos) << entry << " in\n" << settings;
  }
  EXPECT_EQ(LinksAsWords(run.out).size(), 5u) << run.out;
}

TEST_F(TextEndToEndTest, TheDestinationTypeNoneLeadsToTheSelectionsPage) {
  LoadPlugIn("threadly32");
  const SessionRun run = RunSession(
      "open \"" + SamplePath() + "\"\n"
      "answer press 1008; press OK\nanswer combo 1012 1; press OK\n"
      "menu \"Edit/Ombra Prefs/Threadly...\"\n"
      "select-text 1 60 668 300 600\nmenu Extensions/Ombra/Threadly\ndump words 1\ndump annotations\n");
  ASSERT_EQ(run.status, 0) << run.err << run.out;
  EXPECT_EQ(LinksAsWords(run.out),
            (Lines{"Getting started 2 -> page 2", "Introduction 1 -> page 1", "Getting started 2 -> page 1",
                   "Installing the plug-ins 2 -> page 1", "Notes and links 3 -> page 1"}));
}

// Debian's bzip2 manual: its contents page (page 3) lists "1. Introduction"
// on page 1 of the text, which is page 4 of the file; each entry's dots are
// words of their own.
class ManualEndToEndTest : public ViewerTest {
 protected:
  void SetUp() override {
    ViewerTest::SetUp();
    ASSERT_TRUE(std::filesystem::exists(OMBRA_BZIP2_MANUAL)) << "no bzip2 manual at " << OMBRA_BZIP2_MANUAL;
  }
};

TEST_F(ManualEndToEndTest, ThreadlyWithOffset3LinksSixWholeLines) {
  LoadPlugIn("threadly32");
  const SessionRun run = RunSession(std::string("open \"") + OMBRA_BZIP2_MANUAL + "\"\n"
                                    "answer set 1012 \"3\"; press OK\n"
                                    "menu \"Edit/Ombra Prefs/Threadly...\"\n"
                                    "select-text 3 60 700 530 620\nmenu Extensions/Ombra/Threadly\n"
                                    "dump annotations\n");
  ASSERT_EQ(run.status, 0) << run.err;
  const Lines annotations = OutputBlock(run.out, "page 3:");
  ASSERT_GE(annotations.size(), 103u) << run.out;
  EXPECT_EQ(annotations[0], "page 3: 102") << "96 links of the manual's own, then six";
  const Lines made(annotations.begin() + 97, annotations.begin() + 103);
  const char* targets[] = {"page 4", "page 5", "page 5", "page 5", "page 6", "page 7"};
  for (std::size_t k = 0; k < made.size(); ++k) {
    SCOPED_TRACE(made[k]);
    // Each link runs from the entry's first word at x 72 to its page number
    // at the right margin, dots and all.
    EXPECT_NE(made[k].find("Link rect=72,"), std::string::npos);
    EXPECT_NE(made[k].find(",516.089,"), std::string::npos);
    EXPECT_EQ(made[k].substr(made[k].size() - 6), targets[k]);
  }
}

TEST_F(ManualEndToEndTest, TabsmithWithOffset3MakesSixEntriesWithoutLeaders) {
  LoadPlugIn("tabsmith32");
  const std::string saved = SettingsFolder() + "/manual.pdf";
  const SessionRun run = RunSession(std::string("open \"") + OMBRA_BZIP2_MANUAL + "\"\n"
                                    "answer set 1011 \"3\"; press OK\n"
                                    "menu \"Edit/Ombra Prefs/Tabsmith...\"\n"
                                    "select-text 3 60 700 530 620\nmenu Extensions/Ombra/Tabsmith\n"
                                    "save \"" + saved + "\"\nclose\nopen \"" + saved + "\"\n"
                                    "dump outline --dests\n");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(OutputBlock(run.out, "outline:"),
            (Lines{"outline:", "  \"1. Introduction\" -> page 4 /XYZ 0 792 1",
                   "  \"2. How to use bzip2\" -> page 5 /XYZ 0 792 1", "  \"2.1. NAME\" -> page 5 /XYZ 0 792 1",
                   "  \"2.2. SYNOPSIS\" -> page 5 /XYZ 0 792 1",
                   "  \"2.3. DESCRIPTION\" -> page 6 /XYZ 0 792 1",
                   "  \"2.4. OPTIONS\" -> page 7 /XYZ 0 792 1"}));
}

}  // namespace
}  // namespace ombra::test
