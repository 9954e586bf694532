// The arithmetic of the dialogs: centring and the small font.
#include <gtest/gtest.h>

#include "frame/ui/placement.h"
#include "frame/ui/small_font.h"

namespace ombra::frame {
namespace {

TEST(PlacementTest, CentresOnTheScreenTruncatingTowardZero) {
  EXPECT_EQ(CenteredLeft(1024, 300), 362);
  EXPECT_EQ(CenteredLeft(1024, 301), 361);
  EXPECT_EQ(CenteredLeft(1024, 1024), 0);
  EXPECT_EQ(CenteredLeft(1024, 1100), -38);
  EXPECT_EQ(CenteredLeft(1024, 1101), -38);  // -77 / 2 truncates toward zero
}

TEST(SmallFontTest, SixPointsAtTheScreenResolution) {
  EXPECT_EQ(SmallFontHeight(96), -8);
  EXPECT_EQ(SmallFontHeight(120), -10);
  EXPECT_EQ(SmallFontHeight(72), -6);
  EXPECT_EQ(SmallFontHeight(100), -8);  // -600 / 72 truncates toward zero
}

}  // namespace
}  // namespace ombra::frame
