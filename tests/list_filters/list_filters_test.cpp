// The page bounds, the page and range dialogs and the contains dialog.
#include <vector>

#include "annotation_list/page_bounds.h"
#include "annotation_list/page_filter_dialogs.h"
#include "annotation_list/text_filter_dialog.h"
#include "list_filter_fixture.h"

namespace ombra::test {
namespace {

using glintlist::gAnnotListSettings;
using platform::DialogStep;

// Cases are {which, page, answer}. Which 1 stores into frompage and 2 into topage, and the answer
// is the page less one, kept within -1..10: 3 gives 2, 0 and -5 give -1, 50 gives 10, and
// INT32_MIN gives -1 without wrapping.
TEST_F(ListFilterTest, ClampFilterPageOnTenPages) {
  const struct {
    Int32 which, page, answer;
  } cases[] = {{1, 3, 2}, {1, 0, -1}, {1, -5, -1}, {1, 50, 10}, {2, 1, 0}, {2, 11, 10}, {1, INT32_MIN, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.which) + ", " + std::to_string(c.page));
    // Both bounds start at 99, so the checks below can tell the bound that was written from the
    // one left alone.
    gAnnotListSettings.frompage = gAnnotListSettings.topage = 99;
    EXPECT_EQ(glintlist::ClampFilterPage(c.which, c.page), c.answer);
    EXPECT_EQ(c.which == 1 ? gAnnotListSettings.frompage : gAnnotListSettings.topage, c.answer);
    EXPECT_EQ(c.which == 1 ? gAnnotListSettings.topage : gAnnotListSettings.frompage, 99);
  }
  // A `which` of 3 names neither bound, so the answer is -1 and both bounds stay at 99.
  gAnnotListSettings.frompage = gAnnotListSettings.topage = 99;
  EXPECT_EQ(glintlist::ClampFilterPage(3, 3), -1);
  EXPECT_EQ(gAnnotListSettings.frompage, 99);
  EXPECT_EQ(gAnnotListSettings.topage, 99);
  // With no front document the answer is 0, whatever page is asked for.
  host_.hasFrontDocument = false;
  EXPECT_EQ(glintlist::ClampFilterPage(1, 3), 0);
}

// Only-on (choice 3) stores page minus one in both bounds. After (choice 4) stores the page itself
// as frompage, so after 3 gives 3. Before (choice 5) stores page minus two as topage and goes no
// lower than -1. The range (choice 6) stores each field less one without ordering them, so 5 to 2
// gives 4 and 1. A page past the last gives 10.
TEST_F(ListFilterTest, PageAndRangeDialogsStoreTheBoundsAndWriteTheSection) {
  const struct {
    const char* name;
    UINT command;  // 41004: the range dialog
    std::vector<std::string> typed;
    Int32 frompage, topage, choice;
  } cases[] = {
      {"only on 3", 41001, {"3"}, 2, 2, 3},
      {"after 3", 41002, {"3"}, 3, -1, 4},
      {"after 0", 41002, {"0"}, 0, -1, 4},
      {"before 3", 41003, {"3"}, -1, 1, 5},
      {"before 1", 41003, {"1"}, -1, -1, 5},
      {"before 0", 41003, {"0"}, -1, -1, 5},
      {"only on 0", 41001, {"0"}, -1, -1, 3},
      {"only on 50 of 10", 41001, {"50"}, 10, 10, 3},
      {"from 5 to 2", 41004, {"5", "2"}, 4, 1, 6},
      {"from 3 to 40 of 10", 41004, {"3", "40"}, 2, 10, 6},
      {"from 0 to 0", 41004, {"0", "0"}, -1, -1, 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // These seeded values are ones that no case produces, so a bound or choice left unwritten
    // fails the check.
    gAnnotListSettings.onPageChoice = 8;
    gAnnotListSettings.frompage = gAnnotListSettings.topage = 77;
    std::vector<DialogStep> steps;
    // The range dialog reads fields 1032 and 1034 in that order, while the page dialog has only
    // field 1030.
    if (c.command == 41004) {
      steps = {DialogStep::SetText(1032, c.typed[0]), DialogStep::SetText(1034, c.typed[1]),
               DialogStep::Press(IDOK)};
    } else {
      steps = {DialogStep::SetText(1030, c.typed[0]), DialogStep::Press(IDOK)};
    }
    platform::QueueDialogAnswer(steps);
    const Bool16 ok = c.command == 41004 ? glintlist::RunPageRangeDialog() : glintlist::RunPageFilterDialog(c.command);
    EXPECT_TRUE(ok);
    EXPECT_EQ(gAnnotListSettings.frompage, c.frompage);
    EXPECT_EQ(gAnnotListSettings.topage, c.topage);
    EXPECT_EQ(gAnnotListSettings.onPageChoice, c.choice);
    // OK writes all three values to the settings file as well as to memory.
    EXPECT_EQ(FileValue("frompage"), std::to_string(c.frompage));
    EXPECT_EQ(FileValue("topage"), std::to_string(c.topage));
    EXPECT_EQ(FileValue("onPageChoice"), std::to_string(c.choice));
  }
}

// Cancel answers false. `runs.back()` is the dialog just shown: 0 in its first control, its mode's
// label in the fourth, and focus on field 1030.
TEST_F(ListFilterTest, ThePageDialogShowsItsModeLabelAndZero) {
  const struct {
    UINT command;
    const char* label;
  } cases[] = {{41001, "Only On Page:"}, {41002, "After Page:"}, {41003, "Before Page:"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    platform::QueueDialogAnswer({DialogStep::Press(IDCANCEL)});
    EXPECT_FALSE(glintlist::RunPageFilterDialog(c.command));
    const std::vector<platform::DialogRun> runs = platform::DialogRuns();
    const platform::DialogView& shown = runs.back().shown;
    EXPECT_EQ(shown.templateId, 124u);
    EXPECT_EQ(shown.caption, "Search for Annotations");
    ASSERT_EQ(shown.controls.size(), 4u);
    EXPECT_EQ(shown.controls[0].text, "0");
    EXPECT_EQ(shown.controls[3].text, c.label);
    EXPECT_EQ(shown.focusId, 1030);
  }
}

TEST_F(ListFilterTest, RefusedOrCancelledDialogsChangeNothing) {
  // Any write of onPageChoice would replace this marker, so its survival shows the file was left
  // alone.
  SetFileValue("onPageChoice", "marker");
  const struct {
    const char* name;
    std::vector<DialogStep> steps;
    bool range;
  } cases[] = {
      {"empty page, then cancel", {DialogStep::SetText(1030, ""), DialogStep::Press(IDOK), DialogStep::Press(IDCANCEL)}, false},
      {"escape", {DialogStep::SetText(1030, "4"), DialogStep::Escape()}, false},
      {"close box", {DialogStep::SetText(1032, "4"), DialogStep::Close()}, true},
      {"empty second field", {DialogStep::SetText(1034, ""), DialogStep::Press(IDOK)}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    gAnnotListSettings.onPageChoice = 8;
    gAnnotListSettings.frompage = gAnnotListSettings.topage = -1;
    platform::QueueDialogAnswer(c.steps);
    // Every case answers false and leaves both bounds at -1 and the choice at 8. In the first case
    // the empty page is refused on OK, and only the Cancel that follows ends the dialog.
    EXPECT_FALSE(c.range ? glintlist::RunPageRangeDialog() : glintlist::RunPageFilterDialog(41001));
    EXPECT_EQ(gAnnotListSettings.onPageChoice, 8);
    EXPECT_EQ(gAnnotListSettings.frompage, -1);
    EXPECT_EQ(gAnnotListSettings.topage, -1);
    EXPECT_EQ(FileValue("onPageChoice"), "marker");
  }
  // The empty-page case must have raised this prompt at least once among all the message boxes the
  // test shows.
  bool prompted = false;
  for (const auto& box : platform::MessageBoxRuns()) prompted = prompted || box.text == "Please enter an integer.";
  EXPECT_TRUE(prompted);
}

// The typed text becomes string3, and the old string2 and string3 move down to string1 and
// string2. A missing key moves down as None.... An empty text is stored as "" but reads back as
// None....
TEST_F(ListFilterTest, TheContainsHistoryShiftsInTheFileAndTheChoiceWaits) {
  const struct {
    const char* name;
    const char *s1, *s2, *s3;  // null: missing
    const char* typed;
    const char *a1, *a2, *a3;  // the file afterwards
    const char* read3;         // ReadContainsString(5) afterwards
  } cases[] = {
      {"a b c + d", "a", "b", "c", "d", "b", "c", "d", "d"},
      {"missing keys", nullptr, nullptr, nullptr, "x", "None...", "None...", "x", "x"},
      {"an empty text", "a", "b", "c", "", "b", "c", "", "None..."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetFileValue("string1", c.s1);
    SetFileValue("string2", c.s2);
    SetFileValue("string3", c.s3);
    SetFileValue("informationChoice", "8");
    gAnnotListSettings.informationChoice = 8;
    platform::QueueDialogAnswer({DialogStep::SetText(1031, c.typed), DialogStep::Press(IDOK)});
    EXPECT_TRUE(glintlist::RunTextFilterDialog());
    EXPECT_EQ(FileValue("string1"), c.a1);
    EXPECT_EQ(FileValue("string2"), c.a2);
    EXPECT_EQ(FileValue("string3"), c.a3);
    char text[glintlist::kContainsTextSize];
    // Position 5 reads string3, the text just typed.
    glintlist::ReadContainsString(5, text);
    EXPECT_STREQ(text, c.read3);
    // Memory moves to 5 while the file keeps 8, so the choice itself waits for a later write.
    EXPECT_EQ(gAnnotListSettings.informationChoice, 5);
    EXPECT_EQ(FileValue("informationChoice"), "8");
  }
  // Cancel answers false and writes nothing, so string3 keeps the empty text left by the last
  // case.
  platform::QueueDialogAnswer({DialogStep::SetText(1031, "zzz"), DialogStep::Press(IDCANCEL)});
  EXPECT_FALSE(glintlist::RunTextFilterDialog());
  EXPECT_EQ(FileValue("string3"), "");
}

TEST_F(ListFilterTest, TheContainsFieldTakesAtMost255Characters) {
  // Of the 300 typed characters, only the first 255 reach the file.
  platform::QueueDialogAnswer({DialogStep::SetText(1031, std::string(300, 'q')), DialogStep::Press(IDOK)});
  EXPECT_TRUE(glintlist::RunTextFilterDialog());
  EXPECT_EQ(FileValue("string3"), std::string(255, 'q'));
}

}  // namespace
}  // namespace ombra::test
