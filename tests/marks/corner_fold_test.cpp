// foldnook32 through the real plug-in in the viewer: placing a fold at the
// top right corner of the page box, its picture, its alert, its selection
// and deletion, and marks of the older subtype. The document is the sample,
// whose page 1 has a 612 x 792 crop box at the origin and holds a note and a
// link.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "corner_fold/corner_fold_tool.h"
#include "tests/marks/marks_fixture.h"
#include "viewer/core/atoms.h"
#include "viewer/core/op_impls.h"
#include "viewer/doc/documents.h"
#include "viewer/ui/alerts.h"
#include "viewer/view/page_views.h"

namespace ombra::test {
namespace {

namespace AV = viewer::impl::AcroView;
using viewer::PressResult;
using Doubles = std::vector<double>;
using Lines = std::vector<std::string>;

// This is the clip polygon, in device pixels at zoom 1, that the fold's 32 x 32 blit must carry.
constexpr const char kClip[] = "clip polygon (582,-2) (582,35) (619,35) (619,33) (585,-2) (582,-2)";

bool Has(const Lines& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The line that starts with `prefix`, or "".
std::string Find(const Lines& lines, const std::string& prefix) {
  for (const std::string& line : lines) {
    // Searching backwards from position 0 can only match at the start, so this is a prefix test,
    // and the first matching line wins.
    if (line.rfind(prefix, 0) == 0) return line;
  }
  return "";
}

class CornerFoldTest : public MarksTest {
 protected:
  // Each test starts with the fold tool active.
  void SetUp() override {
    MarksTest::SetUp();
    Start("foldnook32", "Foldnook");
  }

  void StartWith(const fixtures::DocSpec& spec) {
    // The viewer is torn down and set up again so the plug-in starts afresh over the given
    // document.
    ViewerTest::TearDown();
    ViewerTest::SetUp();
    Start("foldnook32", "Foldnook", spec);
  }

  // This counts every alert shown so far; the tests compare it before and after a press.
  std::size_t AlertCount() const { return viewer::ShownAlerts().size(); }
};

// This is an older-subtype mark at the fold's place. The key's array lists top, left, bottom and
// right (793 583 761 615) of the rect 583,761,615,793.
fixtures::AnnotSpec OldFold(bool withKey) {
  fixtures::AnnotSpec mark;
  mark.subtype = "VELKFoldnook";
  mark.rect = {583, 761, 615, 793};
  if (withKey) mark.extra = "/VELK_foldnook [793 583 761 615]";
  return mark;
}

// The press at (300,300) is far from the corner, yet the fold lands at the top right as index 2,
// after the note and the link. It spans x 583..615 (29 inside the 612 edge, 3 beyond it) and y
// 761..793, so its blit goes to device y 792 - 793 = -1.
TEST_F(CornerFoldTest, APressFoldsTheTopRightCorner) {
  const Resources before = Held();
  const std::string out = Run("click 300 300\n");
  EXPECT_NE(out.find("press at (300,300): taken by the tool VELK_foldnook"), std::string::npos);
  ASSERT_EQ(AnnotCount(1), 3);
  EXPECT_EQ(viewer::AtomText(viewer::impl::PDModel::GetAnnotSubtype(AnnotAt(1, 2))),
            std::string("VELK_foldnook"));
  EXPECT_EQ(RectOf(1, 2), "583,793,615,761");
  EXPECT_EQ(ArrayOf(1, 2, "VELK_foldnook"), (Doubles{793, 583, 761, 615}));
  EXPECT_TRUE(ArrayOf(1, 2, "C").empty()) << "no colour";
  char title[64] = "";
  viewer::impl::PDModel::GetAnnotTitle(AnnotAt(1, 2), title, sizeof title);
  EXPECT_STREQ(title, "User 1");
  EXPECT_EQ(Selection(), "none");

  const Lines drawn = Drawing();
  EXPECT_TRUE(Has(drawn, "redraw (583,-3)-(620,33)")) << "drawn at once";
  EXPECT_TRUE(Has(drawn, "fill (583,-5)-(619,31) rgb(0.75,0.75,0.75)"));
  const std::string blit = Find(drawn, "bitblt 32x32 to (583,-1)");
  EXPECT_NE(blit.find(kClip), std::string::npos) << blit;
  // The same resources are held after the fold is placed and drawn as before.
  EXPECT_EQ(Held(), before);
}

TEST_F(CornerFoldTest, ThePictureAtOtherZoomsAndWithoutHostColours) {
  Run("click 300 300\nhost-colors off\nredraw\n");
  // This read takes the lines of the first redraw, so the check below sees only those of the
  // second.
  Drawing();
  Run("redraw\n");
  // With host colours off, the fold is filled with 0.5 grey instead of 0.75.
  EXPECT_TRUE(Has(Drawing(), "fill (583,-5)-(619,31) rgb(0.5,0.5,0.5)"));

  Run("zoom 0.5\n");
  // At zoom 0.5 the picture shrinks to 16 x 16 at (292,0), which is half of (583,-1) rounded.
  EXPECT_NE(Find(Drawing(), "stretchblt 32x32 to (292,0) 16x16"), "");

  Run("zoom 2\n");
  const Lines drawn = Drawing();
  // At zoom 2 the corner lies near device x 1166, so neither a bitblt nor a stretchblt is made.
  EXPECT_EQ(Find(drawn, "bitblt"), "");
  EXPECT_EQ(Find(drawn, "stretchblt"), "") << "beyond the 800-pixel aperture";
}

TEST_F(CornerFoldTest, ASecondPressShowsTheAlertOnceAndMakesNothing) {
  Run("click 300 300\n");
  const std::size_t alerts = AlertCount();
  // The page already has a fold, so the tool takes no press and the annotation count stays at 3.
  EXPECT_EQ(Press({{100, 400}}).taker, PressResult::Taker::kNobody);
  ASSERT_EQ(AlertCount(), alerts + 1);
  EXPECT_EQ(viewer::ShownAlerts().back().text, foldnook::kAlreadyFoldedText);
  EXPECT_EQ(viewer::FormatShown(viewer::ShownAlerts().back()),
            "alert icon=1 \"There is already an Foldnook on this page.\\rTo remove it, click on "
            "the folded corner and hit the delete key.\" [OK] -> 1");
  EXPECT_EQ(AnnotCount(1), 3);
}

// A press on the fold belongs to it: it is selected with three handles,
// and a drag does not move it. With modifier bit 0x01 the tool answers with
// the alert.
TEST_F(CornerFoldTest, APressOnTheFoldSelectsItAndADragDoesNotMoveIt) {
  Run("click 300 300\n");
  Drawing();
  // (600,10) lies inside the fold's device box (583,-1)-(615,31), and after the drag to (500,200)
  // the rect is unchanged.
  EXPECT_EQ(Press({{600, 10}, {500, 200}}).taker, PressResult::Taker::kAnnotation);
  EXPECT_EQ(Selection(), "Annotation page 1 index 2");
  EXPECT_EQ(RectOf(1, 2), "583,793,615,761");
  const Lines drawn = Drawing();
  // The 3 x 3 handles sit at the top left, bottom left and bottom right corners of that device
  // box.
  EXPECT_TRUE(Has(drawn, "fill (583,-1)-(586,2) rgb(0,0,0)"));
  EXPECT_TRUE(Has(drawn, "fill (583,28)-(586,31) rgb(0,0,0)"));
  EXPECT_TRUE(Has(drawn, "fill (612,28)-(615,31) rgb(0,0,0)"));
  EXPECT_FALSE(Has(drawn, "fill (612,-1)-(615,2) rgb(0,0,0)")) << "no handle at the top right";

  const std::size_t alerts = AlertCount();
  // With modifier 1 the press still goes to the mark, and no mark is added.
  EXPECT_EQ(Press({{600, 10}}, 1).taker, PressResult::Taker::kAnnotation);
  EXPECT_EQ(AlertCount(), alerts + 1);
  EXPECT_EQ(AnnotCount(1), 3);
}

TEST_F(CornerFoldTest, ADeletedFoldMakesRoomForANewOne) {
  Run("click 300 300\n");
  Press({{600, 10}});
  const Resources before = Held();
  // Deletion removes index 2, clears the selection and redraws the same region that placing the
  // fold drew.
  const std::string out = Run("delete-selection\n");
  EXPECT_NE(out.find("deleted VELK_foldnook from page 1"), std::string::npos) << out;
  EXPECT_EQ(AnnotCount(1), 2);
  EXPECT_EQ(Selection(), "none");
  EXPECT_TRUE(Has(Drawing(), "redraw (583,-3)-(620,33)"));
  EXPECT_EQ(Held(), before);
  // With the fold gone, the tool makes a new one on the same page.
  EXPECT_EQ(Press({{300, 300}}).taker, PressResult::Taker::kTool);
  EXPECT_EQ(AnnotCount(1), 3);

  // The selection was cleared, so a second delete is refused with a message on the error stream.
  const SessionRun refused = RunSession("delete-selection\n");
  EXPECT_NE(refused.err.find("delete-selection: nothing is selected"), std::string::npos)
      << refused.err;
}

TEST_F(CornerFoldTest, MarksOfTheOlderSubtype) {
  fixtures::DocSpec spec = fixtures::SampleDocument();
  // Page 1 gets an old fold carrying the key array, and page 2 gets one without it.
  spec.pages[0].annots.push_back(OldFold(true));
  spec.pages[1].annots.push_back(OldFold(false));
  StartWith(spec);
  // With no tool active, a press selects a mark instead of folding.
  AV::SetActiveTool(nullptr, 0);
  Run("redraw\n");
  EXPECT_NE(Find(Drawing(), "bitblt 32x32 to (583,-1)"), "") << "an old fold with the key is drawn";
  Run("page 2\n");
  EXPECT_EQ(Find(Drawing(), "bitblt"), "") << "one without the key is not";
  EXPECT_EQ(Press({{600, 10}}).taker, PressResult::Taker::kAnnotation);
  EXPECT_EQ(Selection(), "Annotation page 2 index 0") << "it can still be selected";

  // The menu item makes the fold tool active again. Page 2 then ends with the old mark and the new
  // fold.
  ASSERT_TRUE(RunMenuItem("Extensions/Ombra/Foldnook"));
  EXPECT_EQ(Press({{300, 300}}).taker, PressResult::Taker::kTool)
      << "an old fold does not keep a new one off the page";
  EXPECT_EQ(AnnotCount(2), 2);
}

// An annotation without /Subtype (the sample's note, its subtype taken
// out) is no fold: the page gets its fold, and then refuses a second one.
TEST_F(CornerFoldTest, AnAnnotationWithoutSubtypeIsNoFold) {
  fixtures::DocSpec spec = fixtures::SampleDocument();
  // This takes /Subtype out of the first annotation of page 1.
  spec.tamper = [](QPDF& pdf) {
    QPDFObjectHandle page = pdf.getAllPages()[0];
    QPDFObjectHandle note = page.getKey("/Annots").getArrayItem(0);
    note.removeKey("/Subtype");
  };
  StartWith(spec);
  const std::size_t alerts = AlertCount();
  const std::string out = Run("click 300 300\n");
  EXPECT_EQ(out.find("failure"), std::string::npos) << out;
  ASSERT_EQ(AnnotCount(1), 3);
  EXPECT_EQ(ArrayOf(1, 2, "VELK_foldnook"), (Doubles{793, 583, 761, 615}));
  EXPECT_EQ(Press({{100, 400}}).taker, PressResult::Taker::kNobody);
  EXPECT_EQ(AlertCount(), alerts + 1);
  EXPECT_EQ(AnnotCount(1), 3);
}

TEST_F(CornerFoldTest, TheGeometryFollowsAnOffsetCropBox) {
  fixtures::DocSpec spec = fixtures::SampleDocument();
  // The crop box is moved in by 36 on each side. Its right edge of 576 and top of 756 give the
  // rect 547..579 by 725..757, and the blit lands at device x 547 - 36 = 511.
  spec.pages[0].cropBox = fixtures::Box{36, 36, 576, 756};
  StartWith(spec);
  EXPECT_EQ(Press({{300, 300}}).taker, PressResult::Taker::kTool);
  EXPECT_EQ(RectOf(1, 2), "547,757,579,725");
  EXPECT_EQ(ArrayOf(1, 2, "VELK_foldnook"), (Doubles{757, 547, 725, 579}));
  EXPECT_NE(Find(Drawing(), "bitblt 32x32 to (511,-1)"), "");
}

}  // namespace
}  // namespace ombra::test
