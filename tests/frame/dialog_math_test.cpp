// The arithmetic of the dialogs: centring, the small font, the annotation
// list's "Modify Dates When:" boxes.
#include <gtest/gtest.h>

#include "frame/ui/annot_list_choice.h"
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

struct ChoiceCase {
  Int32 choice;
  int position, content, sizeOrColor;
  Int32 stored;  // what OK stores with the boxes as decoded
};

class ModifyDateChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(ModifyDateChoiceTest, DecodesDigitByDigit) {
  const ChoiceCase& c = GetParam();
  const ModifyDateChoice boxes = DecodeModifyDateChoice(c.choice);
  EXPECT_EQ(boxes.position, c.position);
  EXPECT_EQ(boxes.content, c.content);
  EXPECT_EQ(boxes.sizeOrColor, c.sizeOrColor);
  EXPECT_EQ(EncodeModifyDateChoice(boxes), c.stored);
}

INSTANTIATE_TEST_SUITE_P(Table, ModifyDateChoiceTest,
                         ::testing::Values(ChoiceCase{101, 1, 0, 1, 101},
                                           ChoiceCase{250, 1, 1, 1, 111},
                                           ChoiceCase{111, 1, 1, 1, 111},
                                           ChoiceCase{10, 0, 1, 0, 10},
                                           ChoiceCase{0, 0, 0, 0, 0},
                                           ChoiceCase{-5, 0, 0, 0, 0}));

TEST(ModifyDateChoiceTest, AnyTickedBoxCounts) {
  EXPECT_EQ(EncodeModifyDateChoice({1, 1, 1}), 111);
  EXPECT_EQ(EncodeModifyDateChoice({2, 0, 5}), 101);
  EXPECT_EQ(EncodeModifyDateChoice({0, 0, 0}), 0);
}

}  // namespace
}  // namespace ombra::frame
