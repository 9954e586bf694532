// The About dialog and the common Preferences dialogs as a user sees them:
// placement, the small font, About -> Prefs, the focus given back, and the
// annotation list's "Modify Dates When:" boxes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/ui/placement.h"
#include "platform/scripted_user.h"
#include "platform/styles.h"
#include "platform/setup.h"
#include "platform/window.h"
#include "tests/frame/frame_test_support.h"
#include "tests/support/viewer_test.h"
#include "viewer/core/plugin_loader.h"

namespace ombra::test {
namespace {

namespace vw = ombra::viewer;
using platform::DialogStep;
using platform::FindControl;
using vw::PlugInStatus;

class DialogsTest : public ViewerTest {
 protected:
  // Returns the only recorded dialog run. A count other than one fails the test without stopping
  // it. An empty record yields a default-constructed run, so callers can still read its fields.
  platform::DialogRun OnlyRun() {
    const std::vector<platform::DialogRun> runs = platform::DialogRuns();
    EXPECT_EQ(runs.size(), 1u);
    return runs.empty() ? platform::DialogRun{} : runs[0];
  }
};

// ---- placement ----

struct CentringCase {
  // The screen width, then the window's starting rectangle.
  int screenWidth, x, y, width, height;
  // The position expected after centring.
  int left, top;
};

class CentringTest : public ViewerTest, public ::testing::WithParamInterface<CentringCase> {};

// Only the screen width varies; the height is fixed at 768. Left becomes CenteredLeft(screenWidth,
// width) and top moves down by 40. Width and height must stay unchanged.
TEST_P(CentringTest, CentredHorizontallyAndFortyPixelsLower) {
  const CentringCase& c = GetParam();
  platform::SetScreenSize(c.screenWidth, 768);
  HWND window = CreateWindowEx(0, "Static", "", WS_POPUP, c.x, c.y, c.width, c.height, nullptr,
                               nullptr, nullptr, nullptr);
  ASSERT_NE(window, nullptr);
  frame::CenterWindowHorizontally(window);
  RECT rect{};
  GetWindowRect(window, &rect);
  EXPECT_EQ(rect.left, c.left);
  EXPECT_EQ(rect.top, c.top);
  EXPECT_EQ(rect.right - rect.left, c.width);
  EXPECT_EQ(rect.bottom - rect.top, c.height);
  DestroyWindow(window);
}

// Traces: (1024-300)/2 = 362 and 100+40 = 140. (1024-1100)/2 = -38 and 0+40 = 40. (800-301)/2 =
// 249 after truncation, and -60+40 = -20, so a window may end above or left of the screen.
INSTANTIATE_TEST_SUITE_P(Table, CentringTest,
                         ::testing::Values(CentringCase{1024, 10, 100, 300, 200, 362, 140},
                                           CentringCase{1024, 500, 0, 1100, 50, -38, 40},
                                           CentringCase{800, -20, -60, 301, 10, 249, -20}));

// There are no assertions. The test passes if a null window is ignored without crashing.
TEST_F(DialogsTest, CentringANullWindowDoesNothing) { frame::CenterWindowHorizontally(nullptr); }

// ---- the About dialog ----

TEST_F(DialogsTest, AboutIsCentredWithItsSmallTexts) {
  ASSERT_EQ(LoadPlugIn("lassora32").status, PlugInStatus::kLoaded);
  platform::QueueDialogAnswer({DialogStep::Press(IDOK)});
  ASSERT_TRUE(RunMenuItem("Help/About Plug-ins/About Lassora..."));
  const platform::DialogRun run = OnlyRun();
  // The About template id. The Preferences dialog opened from it uses 1543, as checked further
  // down.
  EXPECT_EQ(run.shown.templateId, 1544u);
  EXPECT_EQ(run.shown.caption, "About Lassora");
  // The expected left is computed from the dialog's own width and assumes a screen width of 1024,
  // since this test sets none.
  EXPECT_EQ(run.shown.rect.left,
            frame::CenteredLeft(1024, run.shown.rect.right - run.shown.rect.left));
  EXPECT_EQ(run.shown.background, 0xFFFFFFu);
  EXPECT_EQ(run.shown.textColor, 0x000000u);
  for (int id : {1003, 1004}) {
    const platform::ControlView* text = FindControl(run.shown, id);
    ASSERT_NE(text, nullptr) << id;
    // The font is given as the quoted face name followed by the height. -8 is six points at 96
    // dpi, the value SmallFontHeight(96) gives.
    EXPECT_EQ(text->font, "\"Helv\" -8") << id;
  }
  // The OK button keeps the dialog's normal font; only the two texts are small.
  EXPECT_NE(FindControl(run.shown, 1)->font, "\"Helv\" -8");
  EXPECT_TRUE(run.answered);
}

TEST_F(DialogsTest, TheSmallFontFollowsTheScreenResolution) {
  // At 120 dpi six points becomes -6*120/72 = -10, so every small-font control must show -10.
  platform::SetScreenDpi(120);
  ASSERT_EQ(LoadPlugIn("hearthset32").status, PlugInStatus::kLoaded);
  platform::QueueDialogAnswer({DialogStep::Press(IDOK)});
  ASSERT_TRUE(RunMenuItem("Help/About Plug-ins/About Hearthset..."));
  const platform::DialogRun run = OnlyRun();
  // In this About dialog the buttons use the small font as well as the texts.
  for (int id : {1006, 1007, 1, 1002}) {  // contact, description, OK, "&Prefs"
    const platform::ControlView* control = FindControl(run.shown, id);
    ASSERT_NE(control, nullptr) << id;
    EXPECT_EQ(control->font, "\"Helv\" -10") << id;
  }
}

TEST_F(DialogsTest, GlintlistDialogsHaveGreyText) {
  ASSERT_EQ(LoadPlugIn("glintlist32").status, PlugInStatus::kLoaded);
  platform::QueueDialogAnswer({DialogStep::Press(IDOK)});
  ASSERT_TRUE(RunMenuItem("Help/About Plug-ins/About Glintlist..."));
  EXPECT_EQ(OnlyRun().shown.textColor, 0xC0C0C0u);
}

TEST_F(DialogsTest, PrefsFromAboutClosesAboutAndGivesTheFocusBack) {
  ASSERT_EQ(LoadPlugIn("lassora32").status, PlugInStatus::kLoaded);
  // A visible edit window takes the focus first, so the test can check that it gets the focus back
  // once both dialogs close.
  HWND before = CreateWindowEx(0, "Edit", "", WS_POPUP | WS_VISIBLE, 0, 0, 100, 20, nullptr,
                               nullptr, nullptr, nullptr);
  ASSERT_NE(before, nullptr);
  SetFocus(before);
  // Queued answers are used in order. The first goes to About and the second to the Preferences
  // dialog that About opens, where 1002 is unchecked and then cancelled.
  platform::QueueDialogAnswer({DialogStep::Press(1002)});             // About: "&Prefs"
  platform::QueueDialogAnswer({DialogStep::Check(1002, false), DialogStep::Press(IDCANCEL)});
  ASSERT_TRUE(RunMenuItem("Help/About Plug-ins/About Lassora..."));

  const std::vector<platform::DialogRun> runs = platform::DialogRuns();
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].shown.templateId, 1544u);
  EXPECT_EQ(runs[1].shown.templateId, 1543u);
  EXPECT_EQ(runs[1].shown.caption, "Lassora Preferences");
  EXPECT_TRUE(runs[0].ended);
  EXPECT_TRUE(runs[0].answered);  // closed by its button, not cancelled by nobody
  // Both queued answers were consumed, so no dialog was left waiting.
  EXPECT_EQ(platform::UnansweredDialogCount(), 0u);
  EXPECT_EQ(GetFocus(), before);
  EXPECT_EQ(ReadSettingsFile(), "");  // the Preferences were cancelled
  DestroyWindow(before);
}

TEST_F(DialogsTest, PrefsItemGivesTheFocusBack) {
  ASSERT_EQ(LoadPlugIn("clipress32").status, PlugInStatus::kLoaded);
  HWND before = CreateWindowEx(0, "Edit", "", WS_POPUP | WS_VISIBLE, 0, 0, 100, 20, nullptr,
                               nullptr, nullptr, nullptr);
  SetFocus(before);
  platform::QueueDialogAnswer({DialogStep::Press(IDOK)});
  ASSERT_TRUE(RunMenuItem("Edit/Ombra Prefs/Clipress..."));
  const platform::DialogRun run = OnlyRun();
  EXPECT_EQ(run.shown.caption, "Clipress Preferences");
  // The Preferences dialog is centred with the same rule as About, again assuming width 1024.
  EXPECT_EQ(run.shown.rect.left,
            frame::CenteredLeft(1024, run.shown.rect.right - run.shown.rect.left));
  EXPECT_EQ(GetFocus(), before);
  DestroyWindow(before);
}

// ---- CSimplePrefsDlg and CMinimalPrefsDlg ----

TEST_F(DialogsTest, SimplePrefsUseTheSmallFontMinimalDoNot) {
  // Hearthset's dialog runs first and Clipress's second, so runs[0] and runs[1] below follow that
  // order.
  LoadPlugIns({"hearthset32", "clipress32"});
  platform::QueueDialogAnswer({DialogStep::Press(IDCANCEL)});
  ASSERT_TRUE(RunMenuItem("Edit/Ombra Prefs/Hearthset..."));
  platform::QueueDialogAnswer({DialogStep::Press(IDCANCEL)});
  ASSERT_TRUE(RunMenuItem("Edit/Ombra Prefs/Clipress..."));
  const std::vector<platform::DialogRun> runs = platform::DialogRuns();
  ASSERT_EQ(runs.size(), 2u);
  // Control 1013, OK (1) and Cancel (2) are small in the simple dialog and not small in the
  // minimal one.
  for (int id : {1013, 1, 2}) {
    ASSERT_NE(FindControl(runs[0].shown, id), nullptr) << id;
    EXPECT_EQ(FindControl(runs[0].shown, id)->font, "\"Helv\" -8") << id;
    ASSERT_NE(FindControl(runs[1].shown, id), nullptr) << id;
    EXPECT_NE(FindControl(runs[1].shown, id)->font, "\"Helv\" -8") << id;
  }
}

// ---- CAnnotListPrefsDlg ----

struct ChoiceCase {
  // A label printed with each failure to name the row.
  const char* what;
  // Null means no settings file is written, so the dialog opens with the default choice.
  const char* choiceInFile;
  // The expected check states of boxes 1004, 1005 and 1006, in that order.
  int position, content, sizeOrColor;  // as the dialog opens
  std::vector<DialogStep> steps;       // before OK
  // The choice text expected in ombra12.ini after OK.
  const char* stored;
};

class AnnotListPrefsTest : public ViewerTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(AnnotListPrefsTest, ModifyDateBoxesFromAndToTheChoice) {
  const ChoiceCase& c = GetParam();
  if (c.choiceInFile != nullptr) {
    // Only the choice key is written; every other Glintlist key keeps its default.
    WriteSettingsFile(std::string("[Glintlist 1.2]\nchoice=") + c.choiceInFile + "\n");
  }
  ASSERT_EQ(LoadPlugIn("glintlist32").status, PlugInStatus::kLoaded);
  std::vector<DialogStep> steps = c.steps;
  // OK is always the last step, so the boxes' final state is stored.
  steps.push_back(DialogStep::Press(IDOK));
  platform::QueueDialogAnswer(steps);
  ASSERT_TRUE(RunMenuItem("Edit/Ombra Prefs/Glintlist..."));

  const std::vector<platform::DialogRun> runs = platform::DialogRuns();
  ASSERT_EQ(runs.size(), 1u);
  const platform::DialogView& shown = runs[0].shown;
  EXPECT_EQ(shown.caption, "Glintlist Preferences");
  ASSERT_NE(FindControl(shown, 1004), nullptr);
  EXPECT_EQ(FindControl(shown, 1004)->check, c.position) << c.what;
  EXPECT_EQ(FindControl(shown, 1005)->check, c.content) << c.what;
  EXPECT_EQ(FindControl(shown, 1006)->check, c.sizeOrColor) << c.what;
  EXPECT_EQ(FindControl(shown, 1018)->check, 0) << c.what;  // `button` 0 by default
  EXPECT_EQ(SettingValue("Glintlist 1.2", "choice"), c.stored) << c.what;
  // Glintlist's button setting is 0 unless the file says otherwise.
  EXPECT_EQ(SettingValue("Glintlist 1.2", "button"), "0") << c.what;
}

// Rows match a stored value of 100×position + 10×content + sizeOrColor. Ticking content on 101
// gives 111, and clearing the other two gives 0. A choice of 250 opens with all three ticked and
// is stored back as 111.
INSTANTIATE_TEST_SUITE_P(
    Table, AnnotListPrefsTest,
    ::testing::Values(
        ChoiceCase{"default 101", nullptr, 1, 0, 1, {}, "101"},
        ChoiceCase{"101, tick all", "101", 1, 0, 1, {DialogStep::Check(1005, true)}, "111"},
        ChoiceCase{"101, clear all",
                   "101",
                   1,
                   0,
                   1,
                   {DialogStep::Check(1004, false), DialogStep::Check(1006, false)},
                   "0"},
        ChoiceCase{"250 ticks all three", "250", 1, 1, 1, {}, "111"},
        ChoiceCase{"10, content only", "10", 0, 1, 0, {}, "10"},
        ChoiceCase{"0", "0", 0, 0, 0, {DialogStep::Check(1004, true)}, "100"}));

}  // namespace
}  // namespace ombra::test
