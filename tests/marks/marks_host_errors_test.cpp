// A host error in the middle of an ink stroke or a fold leaves nothing
// half-done: the page edit bracket is closed, the view's drawing colour is
// its own again, nothing is held, and the mark is either complete or not in
// the document. The next press works as if nothing had failed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/marks/marks_fixture.h"
#include "viewer/core/op_impls.h"
#include "viewer/view/page_views.h"

namespace ombra::test {
namespace {

namespace AV = viewer::impl::AcroView;

constexpr Color kGrey{kColorSpaceRGB, {0x4000, 0x4000, 0x4000, 0}};

class MarksHostErrorsTest : public MarksTest {
 protected:
  // Starts the plug-in's tool on the sample (two annotations on page 1),
  // with a grey drawing colour that the view must keep.
  void StartTool(const std::string& plugIn, const std::string& title) {
    ViewerTest::TearDown();
    ViewerTest::SetUp();
    Start(plugIn, title);
    AV::SetPageViewColor(view_, &kGrey);
  }

  int EditsOpen() const { return viewer::ExpectPageView(view_).editDepth; }
  Fixed ColorRed() const { return viewer::ExpectPageView(view_).color.value[0]; }

  int Failures() const {
    int failures = 0;
    for (const std::string& line : ShownLines()) failures += line.rfind("failure ", 0) == 0 ? 1 : 0;
    return failures;
  }

  // `press` (a session line) with `operation`'s next call failing: one
  // failure, no mark added, nothing left open or held; then the same press
  // adds one mark.
  void ExpectNothingHalfDone(const char* operation, const std::string& press) {
    SCOPED_TRACE(operation);
    const Resources before = Held();
    Run(std::string("host fail ") + operation + "=1\n" + press + "\n");
    EXPECT_EQ(Failures(), 1) << testing::PrintToString(ShownLines());
    EXPECT_EQ(AnnotCount(1), 2) << "no half-made mark stays";
    EXPECT_EQ(EditsOpen(), 0);
    EXPECT_EQ(ColorRed(), kGrey.value[0]) << "the view's own drawing colour";
    EXPECT_EQ(Held(), before);

    Run(press + "\n");
    EXPECT_EQ(Failures(), 1);
    EXPECT_EQ(AnnotCount(1), 3) << "the next press makes its mark";
    EXPECT_EQ(EditsOpen(), 0);
    EXPECT_EQ(Held(), before);
  }
};

TEST_F(MarksHostErrorsTest, AFailedInkStrokeLeavesNothingHalfDone) {
  for (const char* operation : {"PDModel.AddNewAnnot", "PDModel.IsAnnotValid", "PDModel.SetAnnotColor",
                                "PDModel.SetAnnotTitle", "PDModel.SetAnnotDate"}) {
    StartTool("scribbet32", "Scribbet");
    ExpectNothingHalfDone(operation, "stroke 100,100 110,104 125,110 140,112");
    EXPECT_EQ(ArrayOf(1, 2, "C").size(), 3u) << operation << ": the kept mark has its colour";
  }
}

// A fold that lost its key would be invisible and still refuse a new fold
// on its page.
TEST_F(MarksHostErrorsTest, AFailedFoldLeavesNothingHalfDone) {
  for (const char* operation : {"PDModel.AddNewAnnot", "PDModel.IsAnnotValid", "PDModel.SetAnnotTitle",
                                "PDModel.SetAnnotDate"}) {
    StartTool("foldnook32", "Foldnook");
    ExpectNothingHalfDone(operation, "click 300 300");
    EXPECT_EQ(ArrayOf(1, 2, "VELK_foldnook").size(), 4u) << operation << ": the kept fold has its key";
  }
}

// The page view's port is given back when the press ends (the ink tool
// three times, the fold tool once); the host refusing one such release
// ended the program from the port holder's destructor. Sound: the release's
// error is dropped, unreported; the mark is made; the host keeps that port.
TEST_F(MarksHostErrorsTest, AFailedPortReleaseEndsNothing) {
  struct Case {
    const char* plugIn;
    const char* title;
    const char* press;
    int releases;
  };
  for (const Case& c : {Case{"scribbet32", "Scribbet", "stroke 100,100 110,104 125,110 140,112", 3},
                        Case{"foldnook32", "Foldnook", "click 300 300", 1}}) {
    for (int call = 1; call <= c.releases; ++call) {
      SCOPED_TRACE(std::string(c.plugIn) + " release " + std::to_string(call));
      StartTool(c.plugIn, c.title);
      Resources before = Held();
      Run("host fail AcroView.ReleasePageViewPort=" + std::to_string(call) + "\n" + c.press + "\n");
      EXPECT_EQ(Failures(), 0) << testing::PrintToString(ShownLines());
      EXPECT_EQ(AnnotCount(1), 3) << "the press made its mark";
      EXPECT_EQ(EditsOpen(), 0);
      EXPECT_EQ(ColorRed(), kGrey.value[0]);
      ++before.ports;
      EXPECT_EQ(Held(), before) << "only the refused port stays";
    }
  }
}

// Dragging an ink mark with another tool makes it the selection: its two
// words go to the host in a block of the host's memory. When the selection
// cannot be made (the error comes before the host takes the block over) the
// block was lost; sound: it is freed, and the next drag selects the mark.
TEST_F(MarksHostErrorsTest, AFailedSelectionLosesNoBlock) {
  StartTool("scribbet32", "Scribbet");
  Run("stroke 100,100 110,104 125,110 140,112\n");
  ASSERT_EQ(LoadPlugIn("foldnook32").status, viewer::PlugInStatus::kLoaded);
  Run("menu Extensions/Ombra/Foldnook\n");
  const Resources before = Held();
  Run("host fail AcroView.SetSelection=1\ndrag 120 105 121 105\n");
  EXPECT_EQ(Failures(), 1) << testing::PrintToString(ShownLines());
  EXPECT_EQ(Selection(), "none");
  EXPECT_EQ(Held(), before) << "the block went back";

  Run("drag 120 105 121 105\n");
  EXPECT_EQ(Selection(), "Annotation page 1 index 2");
}

}  // namespace
}  // namespace ombra::test
