// The ink pen's width, the stroke box, the selection geometry of ink marks
// and the layout of a corner fold: plain computations, no host.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "corner_fold/fold_geometry.h"
#include "ink_marks/ink_pen.h"
#include "ink_marks/ink_selection.h"
#include "ink_marks/stroke_box.h"

namespace ombra {
namespace {

// Converts pixels to 16.16 fixed point, rounding by adding a half before truncating: Px(1.5) is
// 98304 and Px(0.4) is 26214.
constexpr Fixed Px(double pixels) { return static_cast<Fixed>(pixels * 65536.0 + 0.5); }

// One string per rectangle, so a failed EXPECT_EQ shows all four edges at once.
std::string Text(const DeviceRect& r) {
  return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" +
         std::to_string(r.right) + "," + std::to_string(r.bottom) + ")";
}

// The zoomed width is rounded half up and then held to 1..100. For example, 100.5 rounds to 101
// and comes back as 100, while 0, negatives and 0.4 (which rounds to 0) come back as 1.
TEST(InkPen, DrawnWidthRoundsTheZoomedWidthAndKeepsItBetween1And100) {
  struct Case {
    const char* name;
    Fixed zoomed;
    int width;
  } cases[] = {
      {"0.4 is not 0", Px(0.4), 1},
      {"1.49 rounds down", Px(1.49), 1},
      {"1.5 rounds up", Px(1.5), 2},
      {"3 at zoom 2", 6 * kFixedOne, 6},
      {"100.49", Px(100.49), 100},
      {"100.5 is at most 100", Px(100.5), 100},
      {"150", 150 * kFixedOne, 100},
      {"0", 0, 1},
      {"negative", -5 * kFixedOne, 1},
  };
  // SCOPED_TRACE puts the case name in any failure inside the loop.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(scribbet::DrawnPenWidth(c.zoomed), c.width);
  }
}

// The same rounding without the 1..100 limit. INT32_MAX is about 32767.99 pixels, which rounds to
// 32768; that does not fit in an Int16, so the expected value is 0x8000.
TEST(InkPen, RoundedPixelsAreNotClamped) {
  EXPECT_EQ(scribbet::RoundedPenPixels(Px(0.4)), 0);
  EXPECT_EQ(scribbet::RoundedPenPixels(150 * kFixedOne), 150);
  EXPECT_EQ(scribbet::RoundedPenPixels(INT32_MAX), static_cast<Int16>(0x8000));
}

// The box of a stroke through the points, widened by w.
DeviceRect BoxOf(const std::vector<std::pair<Int16, Int16>>& points, Int16 w) {
  // The box starts as a zero-size box at the first point, and each later point adds the segment
  // from its predecessor. A single point skips the loop; points must not be empty.
  DeviceRect box = scribbet::StrokeBoxOfPoint(points[0].first, points[0].second);
  for (std::size_t i = 1; i < points.size(); ++i) {
    const DeviceRect segment{points[i - 1].first, points[i - 1].second, points[i].first,
                             points[i].second};
    scribbet::GrowStrokeBox(box, segment, w);
  }
  return box;
}

// In the first case the extremes are x 100..140 and y 100..112, and widening by 3 gives
// (97,97)-(143,115). The reversed path gives the same box. In the last case the widened edges are
// held to the Int16 range: 32767+10 stays 32767 and -32768-10 stays -32768.
TEST(StrokeBox, HoldsEveryPointWidenedByThePen) {
  struct Case {
    const char* name;
    std::vector<std::pair<Int16, Int16>> points;
    Int16 w;
    std::string box;
  } cases[] = {
      {"left to right", {{100, 100}, {110, 104}, {125, 110}, {140, 112}}, 3, "(97,97)-(143,115)"},
      {"right to left", {{140, 112}, {125, 110}, {110, 104}, {100, 100}}, 3, "(97,97)-(143,115)"},
      {"one point: a zero box at it", {{120, 105}}, 3, "(120,105)-(120,105)"},
      {"pen 5 at zoom 2 reaches 10 beyond", {{100, 100}, {200, 150}}, 10, "(90,90)-(210,160)"},
      {"near the 16-bit edge", {{32760, -32760}, {32767, -32768}}, 10, "(32750,-32768)-(32767,-32750)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Text(BoxOf(c.points, c.w)), c.box);
  }
}

// The growth is the height divided by 8 and truncated: 40/8=5, 7/8=0, 18/8=2.
TEST(InkSelection, GrowthIsAnEighthOfTheHeight) {
  struct Case {
    const char* name;
    DeviceRect rect;
    Int16 growth;
  } cases[] = {
      {"40 pixels high grows by 5", {10, 10, 60, 50}, 5},
      {"7 pixels high does not grow", {10, 10, 60, 17}, 0},
      {"18 pixels high grows by 2", {97, 97, 143, 115}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(scribbet::SelectionGrowth(c.rect), c.growth);
  }
}

// Each handle is a 3-pixel square inside a corner of the box. They come in the order top-left,
// bottom-left, top-right, bottom-right.
TEST(InkSelection, FourHandlesInsideTheCorners) {
  const auto squares = scribbet::InkHandleSquares({97, 97, 143, 115});
  std::vector<std::string> shown;
  for (const DeviceRect& r : squares) shown.push_back(Text(r));
  EXPECT_EQ(shown, (std::vector<std::string>{"(97,97)-(100,100)", "(97,112)-(100,115)",
                                             "(140,97)-(143,100)", "(140,112)-(143,115)"}));
}

// The same 3-pixel squares in the order top-left, bottom-left, bottom-right, with no square at the
// top-right corner.
TEST(CornerFold, ThreeHandlesAndNoneAtTopRight) {
  const auto squares = foldnook::FoldHandleSquares({583, -1, 615, 31});
  std::vector<std::string> shown;
  for (const DeviceRect& r : squares) shown.push_back(Text(r));
  EXPECT_EQ(shown, (std::vector<std::string>{"(583,-1)-(586,2)", "(583,28)-(586,31)",
                                             "(612,28)-(615,31)"}));
}

// Page rectangles have top above bottom. The mark is 32 units square: its right edge is 3 beyond
// the box's right edge and its top is 1 above the box's top. For letter: 612-29=583, 612+3=615,
// 792+1=793, 792-31=761.
TEST(CornerFold, RectangleFollowsTheTopRightOfThePageBox) {
  struct Case {
    const char* name;
    FixedRect box;
    FixedRect mark;
  } cases[] = {
      {"letter page", {0, 792 * kFixedOne, 612 * kFixedOne, 0},
       {583 * kFixedOne, 793 * kFixedOne, 615 * kFixedOne, 761 * kFixedOne}},
      {"offset crop box", {36 * kFixedOne, 756 * kFixedOne, 576 * kFixedOne, 36 * kFixedOne},
       {547 * kFixedOne, 757 * kFixedOne, 579 * kFixedOne, 725 * kFixedOne}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each field is compared separately because Text only formats DeviceRect.
    const FixedRect r = foldnook::CornerFoldRect(c.box);
    EXPECT_EQ(r.left, c.mark.left);
    EXPECT_EQ(r.top, c.mark.top);
    EXPECT_EQ(r.right, c.mark.right);
    EXPECT_EQ(r.bottom, c.mark.bottom);
  }
}

// From the square (583,-1)-(615,31), the redraw area grows top by 2, right by 5 and bottom by 2.
// The background area grows top by 4 and right by 4.
TEST(CornerFold, AreasAroundTheSquare) {
  const DeviceRect square{583, -1, 615, 31};
  EXPECT_EQ(Text(foldnook::FoldRedrawArea(square)), "(583,-3)-(620,33)");
  EXPECT_EQ(Text(foldnook::FoldBackgroundArea(square)), "(583,-5)-(619,31)");
}

// The polygon starts one pixel above and left of the origin, reaches 4 past the 32-pixel size at
// right and bottom, and ends on its first point.
TEST(CornerFold, ClipPolygonIsTheTriangleBelowTheDiagonal) {
  const auto polygon = foldnook::FoldClipPolygon(583, -1, 32, 32);
  std::string shown;
  for (const POINT& p : polygon) shown += "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
  EXPECT_EQ(shown, "(582,-2)(582,35)(619,35)(619,33)(585,-2)(582,-2)");
}

}  // namespace
}  // namespace ombra
