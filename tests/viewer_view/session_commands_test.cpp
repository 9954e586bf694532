// The session commands of the page views and selections, run as a script.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/fixtures/pdf_fixtures.h"
#include "tests/fixtures/raw_pdf.h"
#include "tests/viewer_view/view_test_fixture.h"
#include "viewer/core/atoms.h"

namespace ombra::test {
namespace {

class ViewCommandsTest : public ViewTest {};

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

class Utf8OutputTest : public ViewerTest {};

// Words hold the plug-ins' Windows-1252; the dumps print them in UTF-8.
TEST_F(Utf8OutputTest, WordsWithTypographicQuotesArePrintedInUtf8) {
  fixtures::DocSpec spec;
  spec.pages.emplace_back();
  spec.pages[0].lines = {fixtures::TextLine{"\u201Cquoted\u201D costs \u20AC5 \u2013 caf\u00E9"}};
  const std::string path = SettingsFolder() + "/quotes.pdf";
  fixtures::WritePdf(spec, path);
  const SessionRun run =
      RunSession("open " + path + "\ndump words 1\nselect-text 1 0 792 612 0\ndump selection\n");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(Has(run.out, "  0 \"\u201Cquoted\u201D\" ")) << run.out;
  EXPECT_TRUE(Has(run.out, " \"\u20AC5\" ")) << run.out;
  EXPECT_TRUE(Has(run.out, "  words: \u201Cquoted\u201D costs \u20AC5 \u2013 caf\u00E9\n")) << run.out;
  EXPECT_EQ(run.out.find("\x93quoted"), std::string::npos) << "Windows-1252 bytes printed as they are";
}

// Accents drawn apart over their letters: each word is its letters, the
// accented ones composed where Windows-1252 holds them ("nghẽn" and "q̂"
// keep the letter alone), with the boxes of the letters it is drawn with.
TEST_F(Utf8OutputTest, AccentsDrawnOverTheirLettersMakeOneLetter) {
  const std::string path = SettingsFolder() + "/accents.pdf";
  fixtures::WriteTextPiecesPdf(fixtures::AccentsDrawnApart(), path);
  const SessionRun run = RunSession("open " + path + "\ndump words 1\n");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(Has(run.out,
                  "words of page 1: 5\n"
                  "  0 \"Lefèvre\" [72 697.4 109.31 708.2] Times-Roman 12 (line end)\n"
                  "  1 \"Pélissier\" [72 677.4 112.67 688.2] Times-Roman 12 (line end)\n"
                  "  2 \"Möller\" [72 657.4 104.66 668.2] Times-Roman 12 (line end)\n"
                  "  3 \"nghen\" [72 637.4 101.33 648.2] Times-Roman 12 (line end)\n"
                  "  4 \"q\" [72 617.4 78 628.2] Times-Roman 12\n"))
      << run.out;
}

// `dump words` quotes a word as the transcript quotes texts: a double quote
// or a backslash in it is escaped, so the line still reads as one quoted text.
TEST_F(Utf8OutputTest, WordsHoldingQuotesAndBackslashesAreEscaped) {
  fixtures::DocSpec spec;
  spec.pages.emplace_back();
  spec.pages[0].lines = {fixtures::TextLine{"\".GlobalEnv\" C:\\temp"}};
  const std::string path = SettingsFolder() + "/escapes.pdf";
  fixtures::WritePdf(spec, path);
  const SessionRun run = RunSession("open " + path + "\ndump words 1\n");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(Has(run.out, "words of page 1: 2\n  0 \"\\\".GlobalEnv\\\"\" [")) << run.out;
  EXPECT_TRUE(Has(run.out, "  1 \"C:\\\\temp\" [")) << run.out;
}

TEST_F(ViewCommandsTest, SelectTextAndDumpSelection) {
  const SessionRun run = RunSession(
      "select-text 1 100 712 200 670\n"
      "dump selection\n"
      "select-text 1 300 300 310 290\n"
      "dump selection\n");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(Has(run.out, "select-text: 3 words on page 1")) << run.out;
  EXPECT_TRUE(Has(run.out,
                  "selection: Text\n  page: 1\n  ranges: [1,3) [4,5)\n  words: beta gamma | epsilon\n"))
      << run.out;
  EXPECT_TRUE(Has(run.out, "select-text: no words there; the selection is cleared")) << run.out;
  EXPECT_TRUE(Has(run.out, "selection: none")) << run.out;
}

TEST_F(ViewCommandsTest, PagesZoomAndTheView) {
  const SessionRun run = RunSession(
      "dump view\n"
      "page 2\n"
      "zoom 2\n"
      "dump view\n"
      "dump words 2\n"
      "dump drawing\n"
      "dump drawing\n");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(Has(run.out, "view: page 1 of 4, zoom 1, aperture (0,0)-(800,1000), crop box [36 18 576 756]"))
      << run.out;
  EXPECT_TRUE(Has(run.out, "view: page 2 of 4, zoom 2, aperture (0,0)-(800,1000), crop box [0 0 612 792]"))
      << run.out;
  EXPECT_TRUE(Has(run.out, "words of page 2: 3\n  0 \"Second\" [72 697.52 ")) << run.out;
  EXPECT_TRUE(Has(run.out, "redraw (0,0)-(800,1000)\nredraw (0,0)-(800,1000)\n> dump drawing\ndrawing: none"))
      << run.out;
}

TEST_F(ViewCommandsTest, MouseCommandsAndErrors) {
  const SessionRun run = RunSession(
      "click 600 900\n"
      "drag 10 10 50 50\n"
      "stroke 1,1 2,2 3,3\n"
      "move 5 5\n"
      "page 9\n"
      "stroke 1;1\n"
      "dump nothing\n");
  EXPECT_TRUE(Has(run.out, "press at (600,900): not taken")) << run.out;
  EXPECT_TRUE(Has(run.out, "press at (10,10): not taken")) << run.out;
  EXPECT_TRUE(Has(run.out, "press at (1,1): not taken")) << run.out;
  EXPECT_TRUE(Has(run.out, "cursor: stock 0")) << run.out;
  EXPECT_NE(run.status, 0);
  EXPECT_TRUE(Has(run.err, ":5: ")) << run.err;
  EXPECT_TRUE(Has(run.err, "page 9 is not in the document")) << run.err;
  EXPECT_TRUE(Has(run.err, ":6: ")) << run.err;
  EXPECT_TRUE(Has(run.err, ":7: ")) << run.err;
}

// Each open document keeps its own selection: `dump selection --doc N`
// prints the N-th document's (in opening order), whichever is in front;
// without --doc the front one's. A number that names no open document is a
// script error, as with the other --doc commands, and the script goes on.
TEST_F(ViewCommandsTest, DumpSelectionOfEachOpenDocument) {
  // As a plug-in selects an annotation: the fixture's Popup (page 1, index 2)
  // in a block of the host's memory, which the viewer takes over.
  const Annot popup = viewer::impl::PDModel::GetAnnot(viewer::PageOf(model_, 0), 2);
  void* block = viewer::impl::AcroSupport::AllocMemory(sizeof popup);
  std::memcpy(block, &popup, sizeof popup);
  viewer::impl::AcroView::SetSelection(doc_, viewer::AtomOf("Annotation"), block, 1);
  const std::string second = SettingsFolder() + "/second.pdf";
  WriteViewFixturePdf(second);
  const std::string annotation = "selection: Annotation\n  page: 1, index: 2, subtype: Popup\n";
  const std::string text = "selection: Text\n  page: 2\n  ranges: [0,3)\n  words: Second page words\n";
  const SessionRun run = RunSession(
      "open " + second + "\n"
      "dump selection\n"
      "dump selection --doc 1\n"
      "select-words 2 0-3\n"
      "front 1\n"
      "dump selection\n"
      "dump selection --doc 2\n"
      "dump selection --doc 1\n"
      "dump selection --doc 3\n"
      "dump selection --doc 0\n"
      "dump selection --doc\n"
      "dump selection 1\n"
      "echo after\n");
  EXPECT_TRUE(Has(run.out, "> dump selection\nselection: none\n> dump selection --doc 1\n" + annotation))
      << run.out;
  EXPECT_TRUE(Has(run.out, "> dump selection\n" + annotation + "> dump selection --doc 2\n" + text +
                               "> dump selection --doc 1\n" + annotation))
      << run.out;
  EXPECT_TRUE(Has(run.out, "> echo after\nafter\n")) << run.out;
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            "test.session:9: dump selection --doc: there is no document 3 (2 open)\n"
            "test.session:10: dump selection --doc: \"0\" is out of range (1 to 2147483647)\n"
            "test.session:11: usage: dump selection [--doc N]\n"
            "test.session:12: usage: dump selection [--doc N]\n");
}

}  // namespace
}  // namespace ombra::test
