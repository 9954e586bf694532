// The shared annotation helpers and the colour choice, against a small
// in-memory host.
#include <gtest/gtest.h>

#include <ctime>
#include <limits>
#include <string>

#include "frame/annot/annot_dict.h"
#include "frame/annot/annot_selection.h"
#include "frame/annot/annot_stamp.h"
#include "frame/annot/color_choice.h"
#include "frame/annot/selection_handle.h"
#include "tests/tools/stamp_moment.h"
#include "tests/tools/fake_host.h"

namespace ombra::frame {
namespace {

using test::FakeHost;

// The two annotations differ only in their first member, so any match must compare that member.
constexpr Annot kMark{7, 1};
constexpr Annot kOther{8, 1};

TEST(IsAnnotSelected, AnswersOnlyForTheSelectedAnnotation) {
  FakeHost host;
  Annot selected = kMark;
  struct Case {
    const char* name;
    const char* type;  // null: no selection
    void* data;
    Annot asked;
    Bool16 expected;
  } cases[] = {
      {"selected annotation", "Annotation", &selected, kMark, 1},
      {"another annotation", "Annotation", &selected, kOther, 0},
      {"annotation type without data", "Annotation", nullptr, kMark, 0},
      {"text selection", "Text", &selected, kMark, 0},
      {"no selection", nullptr, nullptr, kMark, 0},
  };
  for (const Case& c : cases) {
    // kNullAtom stands for no selection at all.
    host.selectionType = c.type != nullptr ? host.Intern(c.type) : kNullAtom;
    host.selectionData = c.data;
    // The answer is 1 only when the selection type is "Annotation", it has data, and that data
    // holds the annotation asked about.
    EXPECT_EQ(IsAnnotSelected(host.view, c.asked), c.expected) << c.name;
  }
}

TEST(AnnotDictValue, ReadsAndWritesTheKeyOfAValidAnnotation) {
  FakeHost host;
  // annotValid decides which annotations the fake host treats as valid.
  host.annotValid[kMark.id] = true;
  const CosObj value{42, 3};
  PutAnnotDictValue(kMark, "M", value);
  ASSERT_EQ(host.dictPuts.size(), 1u);
  EXPECT_EQ(host.dictPuts[0].key, host.Intern("M"));
  EXPECT_EQ(GetAnnotDictValue(kMark, "M"), value);
  // A key the dictionary lacks reads back as CosObj{0, 0}.
  EXPECT_EQ(GetAnnotDictValue(kMark, "Absent"), (CosObj{0, 0}));
}

TEST(AnnotDictValue, InvalidAnnotationIsNeitherReadNorWritten) {
  FakeHost host;
  host.annotValid[kMark.id] = false;
  EXPECT_EQ(GetAnnotDictValue(kMark, "M"), (CosObj{0, 0}));
  PutAnnotDictValue(kMark, "M", CosObj{42, 3});
  // For an invalid annotation, neither a lookup nor a put reaches the host.
  EXPECT_TRUE(host.dictLookups.empty());
  EXPECT_TRUE(host.dictPuts.empty());
}

TEST(SelectionHandle, FillsBlackAndGivesTheDrawingColourBack) {
  FakeHost host;
  // The view's colour is captured before the fill, so the test can show it is restored afterwards.
  const Color before = host.viewColor;
  const DeviceRect handle{10, 20, 13, 23};
  FillHandleBlack(host.view, &handle);
  ASSERT_EQ(host.fills.size(), 1u);
  EXPECT_EQ(host.fills[0].rect.left, 10);
  EXPECT_EQ(host.fills[0].rect.bottom, 23);
  EXPECT_EQ(host.fills[0].color.space, kColorSpaceRGB);
  // RGB black: each of the four components of the fill colour is 0.
  for (Fixed v : host.fills[0].color.value) EXPECT_EQ(v, 0);
  EXPECT_EQ(host.viewColor.space, before.space);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(host.viewColor.value[i], before.value[i]);

  // The handle is invalidated with the same rectangle that was filled.
  InvalidateHandle(host.view, &handle);
  ASSERT_EQ(host.invalidated.size(), 1u);
  EXPECT_EQ(host.invalidated[0].right, 13);
}

using test::StampMoment;

// This returns the largest time_t; the test below relies on it having no calendar form.
std::time_t UnrepresentableMoment() { return std::numeric_limits<std::time_t>::max(); }

class StampAnnotationTest : public ::testing::Test {
 protected:
  // Clearing the clock after each test keeps StampMoment from reaching later tests.
  void TearDown() override { SetStampClock(nullptr); }
  FakeHost host;
};

TEST_F(StampAnnotationTest, DateFollowsTheConvention) {
  SetStampClock(&StampMoment);
  StampAnnotation(kMark, "Reviewer");
  EXPECT_EQ(host.title, "Reviewer");
  EXPECT_EQ(host.titleLength, 8);
  ASSERT_EQ(host.dateCalls, 1);
  const DateRecord& d = host.date;
  EXPECT_EQ(d.year, 101);
  EXPECT_EQ(d.month, 3);
  EXPECT_EQ(d.day, 5);
  EXPECT_EQ(d.hour, 14);
  EXPECT_EQ(d.minute, 7);
  EXPECT_EQ(d.second, 9);
  EXPECT_EQ(d.millisecond, 0);
  EXPECT_EQ(d.dayOfWeek, 2);
  EXPECT_EQ(d.gmtOffset, 0);
}

TEST_F(StampAnnotationTest, TitleIsCutTo255Characters) {
  SetStampClock(&StampMoment);
  struct Case {
    std::string title;
    std::string stamped;
  } cases[] = {
      {std::string(255, 'a'), std::string(255, 'a')},
      {std::string(255, 'b') + std::string(45, 'c'), std::string(255, 'b')},
      {"", ""},
  };
  for (const Case& c : cases) {
    StampAnnotation(kMark, c.title.c_str());
    EXPECT_EQ(host.title, c.stamped);
    EXPECT_EQ(host.titleLength, static_cast<Int32>(c.stamped.size()));
  }
  // A null title stamps a length of 0.
  StampAnnotation(kMark, nullptr);
  EXPECT_EQ(host.titleLength, 0);
}

TEST_F(StampAnnotationTest, TimeWithoutCalendarFormGivesTitleAndNoDate) {
  SetStampClock(&UnrepresentableMoment);
  StampAnnotation(kMark, "Reviewer");
  EXPECT_EQ(host.titleCalls, 1);
  // The title is still written once, but no date is written.
  EXPECT_EQ(host.dateCalls, 0);
  DateRecord untouched{};
  // Setting year to -1 marks the record, so the check below can show that CurrentDateRecord leaves
  // it untouched when it fails.
  untouched.year = -1;
  EXPECT_FALSE(CurrentDateRecord(&untouched));
  EXPECT_EQ(untouched.year, -1);
}

TEST(ColorChoice, TableOrderAndComponents) {
  constexpr Fixed k1 = kFixedOne;
  struct Case {
    Int32 index;
    const char* text;  // null: outside the table
    ColorComponents expected;
  } cases[] = {
      {0, "Black", {0, 0, 0}},          {1, "White", {k1, k1, k1}},
      {2, "Red", {k1, 0, 0}},           {3, "Blue", {0, 0, k1}},
      {4, "Green", {0, k1, 0}},         {5, "Cyan", {0, k1, k1}},
      {6, "Magenta", {k1, 0, k1}},      {7, "Yellow", {k1, k1, 0}},
      {8, "Custom...", {0xFF00, 0x8000, 0}},
      {9, nullptr, {k1, 0, 0}},         {-1, nullptr, {k1, 0, 0}},
      {1000, nullptr, {k1, 0, 0}},
  };
  // Entries 0 to 8 are the named table. Indices 9, -1 and 1000 lie outside it and all give red
  // (k1, 0, 0).
  for (const Case& c : cases) {
    if (c.text != nullptr) {
      EXPECT_STREQ(ColorChoice[c.index].text, c.text);
    }
    // Seeding -7 shows that ApplyColorChoice writes every channel.
    Int32 red = -7, green = -7, blue = -7;
    // For "Custom..." the channels 255, 128 and 0 are shifted up by one byte, giving 0xFF00,
    // 0x8000 and 0.
    ApplyColorChoice(c.index, 255, 128, 0, red, green, blue);
    EXPECT_EQ(red, c.expected.red) << "index " << c.index;
    EXPECT_EQ(green, c.expected.green) << "index " << c.index;
    EXPECT_EQ(blue, c.expected.blue) << "index " << c.index;
  }
}

TEST(ColorChoice, CustomUsesOnlyTheLowByteOfEachChannel) {
  // Only the low byte counts: 0x1FF gives 0xFF, which becomes 0xFF00. -1 also has a low byte of
  // 0xFF and becomes 0xFF00. 0x100 has a low byte of 0 and becomes 0.
  const ColorComponents c = ColorChoiceComponents(kCustomColorChoice, 0x1FF, -1, 0x100);
  EXPECT_EQ(c.red, 0xFF00);
  EXPECT_EQ(c.green, 0xFF00);
  EXPECT_EQ(c.blue, 0);
}

}  // namespace
}  // namespace ombra::frame
