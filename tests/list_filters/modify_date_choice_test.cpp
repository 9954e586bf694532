// The annotation list's "Modify Dates When:" boxes packed into `choice`.
#include <gtest/gtest.h>

#include "annotation_list/modify_date_choice.h"

namespace ombra::glintlist {
namespace {

// Each case holds a stored choice, the three boxes it decodes to, and what encoding those boxes
// gives back.
struct ChoiceCase {
  Int32 choice;
  int position, content, sizeOrColor;
  Int32 stored;  // what OK stores with the boxes as decoded
};

class ModifyDateChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

// 250 decodes to all three boxes ticked and re-encodes as 111, so a round trip normalises the
// value. 0 and -5 tick nothing.
TEST_P(ModifyDateChoiceTest, DecodesDigitByDigit) {
  const ChoiceCase& c = GetParam();
  SCOPED_TRACE(c.choice);
  const ModifyDateChoice boxes = DecodeModifyDateChoice(c.choice);
  EXPECT_EQ(boxes.position, c.position);
  EXPECT_EQ(boxes.content, c.content);
  EXPECT_EQ(boxes.sizeOrColor, c.sizeOrColor);
  EXPECT_EQ(EncodeModifyDateChoice(boxes), c.stored);
}

// 101 and 10 show the hundreds standing for position, the tens for content and the ones for size
// or colour.
INSTANTIATE_TEST_SUITE_P(Table, ModifyDateChoiceTest,
                         ::testing::Values(ChoiceCase{101, 1, 0, 1, 101},
                                           ChoiceCase{250, 1, 1, 1, 111},
                                           ChoiceCase{111, 1, 1, 1, 111},
                                           ChoiceCase{10, 0, 1, 0, 10},
                                           ChoiceCase{0, 0, 0, 0, 0},
                                           ChoiceCase{-5, 0, 0, 0, 0}));

// Any nonzero box counts as ticked, so {2, 0, 5} encodes as 101.
TEST(ModifyDateChoiceTest, AnyTickedBoxCounts) {
  EXPECT_EQ(EncodeModifyDateChoice({1, 1, 1}), 111);
  EXPECT_EQ(EncodeModifyDateChoice({2, 0, 5}), 101);
  EXPECT_EQ(EncodeModifyDateChoice({0, 0, 0}), 0);
}

}  // namespace
}  // namespace ombra::glintlist
