// End to end: an ombra-viewer session on the sample document draws an ink
// stroke and folds two pages with the real scribbet32 and foldnook32, saves,
// reopens, moves the ink mark, deletes a fold and folds again.
#include <gtest/gtest.h>

#include <string>

#include "tests/marks/marks_fixture.h"

namespace ombra::test {
namespace {

class InkFoldSessionTest : public ViewerTest {};

bool Contains(const std::string& out, const std::string& text) {
  return out.find(text) != std::string::npos;
}

TEST_F(InkFoldSessionTest, StrokeFoldSaveReopenMoveDeleteAndFoldAgain) {
  const std::string sample = SettingsFolder() + "/sample.pdf";
  const std::string saved = SettingsFolder() + "/marked.pdf";
  fixtures::WritePdf(fixtures::SampleDocument(), sample);
  LoadPlugIns({"foldnook32", "scribbet32"});

  const SessionRun run = RunSession(
      "open " + sample + "\n"
      "menu Extensions/Ombra/Scribbet\n"
      "stroke 100,100 110,104 125,110 140,112\n"
      "menu Extensions/Ombra/Foldnook\n"
      "click 300 300\n"
      "page 2\n"
      "click 300 300\n"
      "click 100 400\n"
      "save " + saved + "\n"
      "close\n"
      "open " + saved + "\n"
      "dump annotations\n"
      "dump annot 1 2\n"
      "dump annot 1 3 VELK_foldnook\n"
      "redraw\n"
      "dump drawing\n"
      "drag 120 105 170 125\n"
      "dump annot 1 2 ColorInk\n"
      "click 600 10\n"
      "delete-selection\n"
      "click 300 300\n"
      "dump annotations\n");
  ASSERT_EQ(run.status, 0) << run.err << run.out;
  const std::string& out = run.out;

  EXPECT_TRUE(Contains(out, "press at (100,100): taken by the tool VELK_scribbet")) << out;
  EXPECT_EQ(LinesStartingWith(out, "press at (300,300): taken by the tool VELK_foldnook").size(), 3u);
  EXPECT_EQ(LinesStartingWith(out, "  alert icon=1 \"There is already an Foldnook on this page.").size(),
            1u);

  // After the reopening: both marks of page 1 and the fold of page 2, with
  // titles and dates.
  EXPECT_TRUE(Contains(out, "  2 VELK_scribbet rect=97,695,143,677 title=\"User 1\" date=")) << out;
  EXPECT_TRUE(Contains(out, "  3 VELK_foldnook rect=583,793,615,761 title=\"User 1\" date="));
  EXPECT_TRUE(Contains(out, "  0 VELK_foldnook rect=583,793,615,761 title=\"User 1\" date="));
  EXPECT_TRUE(Contains(out, "/ColorInk [3 0 0 0 100 692 110 688 125 682 140 680]"));
  EXPECT_TRUE(Contains(out, "/C [0 0 0]"));
  EXPECT_TRUE(Contains(out, "/VELK_foldnook [793 583 761 615]"));

  // The one `dump drawing`, after the redraw of the reopened document,
  // shows the stroke and the fold.
  EXPECT_EQ(LinesStartingWith(out, "line ").size(), 3u);
  EXPECT_EQ(LinesStartingWith(out, "bitblt 32x32 to (583,-1)").size(), 1u);

  EXPECT_TRUE(Contains(out, "taken by the VELK_scribbet annotation"));
  EXPECT_TRUE(Contains(out, "/ColorInk [3 0 0 0 150 672 160 668 175 662 190 660]"));
  EXPECT_TRUE(Contains(out, "  2 VELK_scribbet rect=147,675,193,657 title=\"User 1\" date="));
  EXPECT_TRUE(Contains(out, "taken by the VELK_foldnook annotation"));
  EXPECT_TRUE(Contains(out, "deleted VELK_foldnook from page 1"));
}

}  // namespace
}  // namespace ombra::test
