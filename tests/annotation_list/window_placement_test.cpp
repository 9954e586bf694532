// The list window's saved placement: sizes in 1/96 inch, the minimum size,
// and a rectangle off the screen.
#include <gtest/gtest.h>

#include "annotation_list/window_placement.h"

namespace ombra::glintlist {
namespace {

// Builds settings with only the four edges set; the order is top, left, bottom, right, unlike a
// RECT's left, top, right, bottom, and every other field stays zero from the value-initialization.
AnnotListSettings Placed(Int32 top, Int32 left, Int32 bottom, Int32 right) {
  AnnotListSettings s{};
  s.top = top;
  s.left = left;
  s.bottom = bottom;
  s.right = right;
  return s;
}

// The defaults are 482 by 204 units; at 120 dpi they scale by 120/96 to 602.5 and 255, and the
// half is expected to drop, giving 602.
TEST(WindowPlacementTest, OpenSizeAtTheScreensResolution) {
  const AnnotListSettings defaults = Placed(100, 100, 304, 582);
  const SIZE at96 = OpenSize(defaults, ScaleOf(96, 96));
  EXPECT_EQ(at96.cx, 482);
  EXPECT_EQ(at96.cy, 204);
  const SIZE at120 = OpenSize(defaults, ScaleOf(120, 120));
  EXPECT_EQ(at120.cx, 602);
  EXPECT_EQ(at120.cy, 255);
}

// A RECT here is left, top, right, bottom in pixels, and only its size is converted: at 120 dpi
// {10, 20, 760, 395} keeps left 10 and top 20 while 750 by 375 becomes 600 by 300. Anything under
// 482 by 204 units is stored at that minimum, as 300 by 150 shows.
TEST(WindowPlacementTest, StorePlacementInUnitsWithTheMinimumSize) {
  const struct {
    const char* name;
    int dpi;
    RECT window;
    AnnotListSettings stored;
  } cases[] = {
      {"smaller than the minimum", 96, {200, 150, 500, 300}, Placed(150, 200, 354, 682)},
      {"700 x 300", 96, {200, 150, 900, 450}, Placed(150, 200, 450, 900)},
      {"750 x 375 at 120 dpi", 120, {10, 20, 760, 395}, Placed(20, 10, 320, 610)},
      {"602 x 255 at 120 dpi: 481 raised to 482", 120, {0, 0, 602, 255}, Placed(0, 0, 204, 482)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AnnotListSettings s{};
    StorePlacement(&s, c.window, ScaleOf(c.dpi, c.dpi));
    EXPECT_EQ(s.top, c.stored.top);
    EXPECT_EQ(s.left, c.stored.left);
    EXPECT_EQ(s.bottom, c.stored.bottom);
    EXPECT_EQ(s.right, c.stored.right);
  }
}

// Off screen on 1024 by 768 means a top past 762, a left past 1018, or a bottom or right under 6,
// so at least 6 units must stay visible; a bottom at or above the top, or a right at or left of
// the left, is off too.
TEST(WindowPlacementTest, OffScreenOnA1024By768Screen) {
  const struct {
    const char* name;
    AnnotListSettings saved;
    bool off;
  } cases[] = {
      {"defaults", Placed(100, 100, 304, 582), false},
      {"top 762", Placed(762, 100, 966, 582), false},
      {"top 763", Placed(763, 100, 967, 582), true},
      {"top 2000", Placed(2000, 100, 2204, 582), true},
      {"bottom 6", Placed(-198, 100, 6, 582), false},
      {"bottom 5", Placed(-199, 100, 5, 582), true},
      {"right 6", Placed(100, -476, 304, 6), false},
      {"right 5", Placed(100, -477, 304, 5), true},
      {"left 1018", Placed(100, 1018, 304, 1500), false},
      {"left 1019", Placed(100, 1019, 304, 1501), true},
      // A rectangle without height or width is no place for the window.
      {"top 762 with the default bottom", Placed(762, 100, 304, 582), true},
      {"bottom at the top", Placed(300, 100, 300, 582), true},
      {"one unit high", Placed(300, 100, 301, 582), false},
      {"right at the left", Placed(100, 300, 304, 300), true},
      {"right left of the left", Placed(100, 300, 304, 200), true},
      {"one unit wide", Placed(100, 300, 304, 301), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PlacementOffScreen(c.saved, 1024, 768), c.off);
  }
}

}  // namespace
}  // namespace ombra::glintlist
