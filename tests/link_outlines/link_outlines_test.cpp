// wirelamp32's outlines through the real plug-in: which annotations get
// one, where, in which width and colour, and the toggle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/link_outlines/link_outlines_fixture.h"
#include "tests/support/viewer_test.h"
#include "viewer/core/op_impls.h"
#include "viewer/doc/documents.h"
#include "viewer/view/page_views.h"

namespace ombra::test {
namespace {

namespace vw = ombra::viewer;

// Menu item path that toggles the outlines; the tests run it, and they read whether it is enabled
// and marked.
constexpr char kItem[] = "Extensions/Ombra/Wirelamp";

// The outline expected around case i at a zoom: the case's rectangle
// (x 100..200, y 700 - 30 i .. 720 - 30 i) with the page's top-left corner
// at the device origin, scaled.
std::string ExpectedOutline(std::size_t i, int zoom, int width, const std::string& rgb) {
  // Subtracting the case's upper edge from 792 makes y grow downward from the page's top-left
  // corner. For i = 0 at zoom 1 the top is 72, giving (100,72)-(200,92). For i = 1 at zoom 2 the
  // top is (792 - 690) * 2 = 204, giving (200,204)-(400,244).
  const int top = (792 - (720 - 30 * static_cast<int>(i))) * zoom;
  // The text has to match what OutlinesOf yields character for character. The width is passed in
  // and is never scaled by the zoom, so the zoom-2 outlines below still expect width 1.
  return "(" + std::to_string(100 * zoom) + "," + std::to_string(top) + ")-(" +
         std::to_string(200 * zoom) + "," + std::to_string(top + 20 * zoom) + ") width " +
         std::to_string(width) + " " + rgb;
}

class LinkOutlinesTest : public OutlineCasesTest {
 protected:
  // Invalidating the whole aperture makes every case repaint, not just what is pending. Taking the
  // log drains it, so the next take sees only newer entries.
  std::vector<vw::DrawEntry> Redraw() {
    vw::Invalidate(*view_, vw::ApertureOf(*view_));
    vw::DrawPending(*view_);
    return vw::TakeDrawingLog(*view_);
  }
};

TEST_F(LinkOutlinesTest, BorderlessLinksAreOutlinedAtEachZoom) {
  ASSERT_EQ(LoadPlugIn("wirelamp32").status, vw::PlugInStatus::kLoaded);
  Open();
  // Turning the outlines on draws by itself, so the zoom-1 outlines come straight from the log
  // without a Redraw.
  ASSERT_TRUE(RunMenuItem(kItem));
  const std::vector<std::string> atOne = OutlinesOf(vw::TakeDrawingLog(*view_));
  // The zoom change leaves drawing pending. The first take already drained the log, so atTwo holds
  // only the zoom-2 pass.
  vw::SetZoom(*view_, 2 * kFixedOne);
  vw::DrawPending(*view_);
  const std::vector<std::string> atTwo = OutlinesOf(vw::TakeDrawingLog(*view_));

  std::vector<std::string> wantOne, wantTwo;
  const auto& cases = OutlineCases();
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // Only outlined cases are expected, in case order, so the vector comparisons also check order
    // and that nothing extra is drawn.
    if (!cases[i].outlined) continue;
    wantOne.push_back(ExpectedOutline(i, 1, 1, "rgb(0,0,0)"));
    wantTwo.push_back(ExpectedOutline(i, 2, 1, "rgb(0,0,0)"));
  }
  EXPECT_EQ(atOne, wantOne);
  EXPECT_EQ(atTwo, wantTwo);
  // Repeats the zoom-1 check one case at a time so that a failure names the case.
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    const std::string outline = ExpectedOutline(i, 1, 1, "rgb(0,0,0)");
    const bool drawn = std::find(atOne.begin(), atOne.end(), outline) != atOne.end();
    EXPECT_EQ(drawn, cases[i].outlined);
  }
  // front() is only streamed when the expectation fails, that is, when there is at least one shown
  // line.
  EXPECT_TRUE(ShownLines().empty()) << ShownLines().front();
  EXPECT_EQ(CurrentHostBalance(), HostBalance{});
}

TEST_F(LinkOutlinesTest, TheViewKeepsItsDrawingColour) {
  // state=1 has the outlines on from the first draw, and the file's colour entries are what the
  // outlines below must show.
  WriteSettingsFile("[Wirelamp 1.2]\nstate=1\nchoice=2\nred=65536\ngreen=0\nblue=0\n");
  ASSERT_EQ(LoadPlugIn("wirelamp32").status, vw::PlugInStatus::kLoaded);
  Open();
  // This colour differs from the outline colour, so the drawing code has to put it back for the
  // checks after the redraw to pass.
  const Color before{kColorSpaceRGB, {kFixedOne / 2, kFixedOne / 4, 0, 0}};
  view_->color = before;
  const std::vector<std::string> outlines = OutlinesOf(Redraw());
  ASSERT_FALSE(outlines.empty());
  for (const std::string& o : outlines) EXPECT_NE(o.find("rgb(1,0,0)"), std::string::npos) << o;
  EXPECT_EQ(view_->color.space, before.space);
  for (int c = 0; c < 4; ++c) EXPECT_EQ(view_->color.value[c], before.value[c]);
}

TEST_F(LinkOutlinesTest, WidthsFromTheFileAreDrawnWhenTheyFitElseOne) {
  struct Case {
    const char* name;
    const char* stored;
    int drawn;
  };
  // Stored widths 1 to 65535 are drawn as they are; 0, negative values and 65536 all fall back to
  // width 1.
  for (const Case& c : {Case{"One", "1", 1}, Case{"NinetyNine", "99", 99}, Case{"Wide", "150", 150},
                        Case{"Zero", "0", 1}, Case{"Negative", "-5", 1}, Case{"Beyond16Bits", "65536", 1},
                        Case{"Largest", "65535", 65535}}) {
    SCOPED_TRACE(c.name);
    // Reruns the fixture's teardown and setup so that each case starts over before writing its own
    // settings file.
    TearDown();
    SetUp();
    // The outlines are on from the first page drawn when the file says so.
    WriteSettingsFile(std::string("[Wirelamp 1.2]\nstate=1\npenwidth=") + c.stored + "\n");
    ASSERT_EQ(LoadPlugIn("wirelamp32").status, vw::PlugInStatus::kLoaded);
    Open();
    const std::vector<std::string> outlines = OutlinesOf(Redraw());
    ASSERT_FALSE(outlines.empty());
    // Only case 0's outline is checked; the expected width is the third argument.
    EXPECT_EQ(outlines.front(), ExpectedOutline(0, 1, c.drawn, "rgb(0,0,0)"));
  }
}

TEST_F(LinkOutlinesTest, ToggleOffRedrawsWithoutOutlinesAndWritesNothing) {
  ASSERT_EQ(LoadPlugIn("wirelamp32").status, vw::PlugInStatus::kLoaded);
  Open();
  ASSERT_TRUE(RunMenuItem(kItem));
  EXPECT_TRUE(MenuItemMarked(kItem));
  // Drains the drawing from switching on, so the next check sees only what switching off draws.
  vw::TakeDrawingLog(*view_);
  ASSERT_TRUE(RunMenuItem(kItem));
  EXPECT_FALSE(MenuItemMarked(kItem));
  // Switching off draws one redraw of the whole area and no outline entries.
  EXPECT_EQ(LogLines(vw::TakeDrawingLog(*view_)),
            std::vector<std::string>{"redraw (0,0)-(800,1000)"});
  EXPECT_TRUE(OutlinesOf(Redraw()).empty());
  // The toggle writes no state= key into the settings file.
  EXPECT_EQ(ReadSettingsFile().find("state="), std::string::npos) << ReadSettingsFile();
}

TEST_F(LinkOutlinesTest, WithoutADocumentTheItemAndButtonAreDisabled) {
  ASSERT_EQ(LoadPlugIn("wirelamp32").status, vw::PlugInStatus::kLoaded);
  EXPECT_FALSE(MenuItemEnabled(kItem));
  // With no document open, pressing the button does nothing and reports false.
  EXPECT_FALSE(PressButton("VELK:wirelamp"));
  Open();
  EXPECT_TRUE(MenuItemEnabled(kItem));
  EXPECT_TRUE(PressButton("VELK:wirelamp"));
  // Pressing the button turns the outlines on just as the menu item does, so the item becomes
  // marked.
  EXPECT_TRUE(MenuItemMarked(kItem));
}

}  // namespace
}  // namespace ombra::test
