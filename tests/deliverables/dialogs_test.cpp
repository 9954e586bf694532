// Each deliverable's About and Preferences dialogs as the user sees them.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/scripted_user.h"
#include "platform/styles.h"
#include "tests/deliverables/deliverable_table.h"
#include "tests/support/viewer_test.h"
#include "viewer/core/injected_errors.h"

namespace ombra::test {
namespace {

using platform::ControlView;
using platform::DialogStep;
using platform::DialogView;
using platform::FindControl;

// The small font is recognised only by "Helv" appearing anywhere in the control's font name, so
// any font whose name contains it counts as small.
bool InSmallFont(const ControlView& control) {
  return control.font.find("Helv") != std::string::npos;
}

// The size check comes first so the compare never starts before the text. For example, "abc"
// ending with "bc" compares from offset 1, and an empty end always matches.
bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Parameterised over DeliverableCases(), so each test runs once per table row on a fresh
// ViewerTest fixture.
class DeliverableDialogTest : public ViewerTest,
                              public ::testing::WithParamInterface<DeliverableCase> {};

TEST_P(DeliverableDialogTest, AboutDialogShowsTheProductAndItsSmallTexts) {
  const DeliverableCase& c = GetParam();
  ASSERT_EQ(LoadPlugIn(c.api).status, viewer::PlugInStatus::kLoaded);
  // The answer is queued before the menu item runs because the scripted user answers the dialog
  // while it is shown.
  platform::QueueDialogAnswer({DialogStep::Press(IDOK)});
  std::string why;
  // When RunMenuItem fails it fills why with the reason, which the assertion prints.
  ASSERT_TRUE(RunMenuItem(c.AboutPath(), &why)) << why;

  // Each dialog shown during the test is recorded, so exactly one run means the About item opened
  // no further dialog.
  const std::vector<platform::DialogRun> runs = platform::DialogRuns();
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].result, IDOK);
  const DialogView& view = runs[0].shown;
  EXPECT_EQ(view.templateId, 1544u);
  EXPECT_EQ(view.caption, "About " + c.product);
  // The version line is found by its text rather than by an id, so its control id may differ
  // between deliverables.
  EXPECT_TRUE(std::any_of(view.controls.begin(), view.controls.end(),
                          [&](const ControlView& control) {
                            return control.text == c.product + " 1.2";
                          }));

  const ControlView* contact = FindControl(view, c.aboutContactId);
  const ControlView* description = FindControl(view, c.aboutDescriptionId);
  ASSERT_NE(contact, nullptr);
  ASSERT_NE(description, nullptr);
  EXPECT_TRUE(EndsWith(description->text, c.sentence)) << description->text;
  EXPECT_TRUE(InSmallFont(*contact)) << contact->font;
  EXPECT_TRUE(InSmallFont(*description)) << description->font;
  // OK and 1002 must be in the small font exactly when the row lists them in otherSmallFontIds.
  // For example, a row with {1002} expects OK in another font and 1002 in the small one.
  for (int id : {IDOK, 1002}) {
    const ControlView* button = FindControl(view, id);
    ASSERT_NE(button, nullptr) << id;
    const bool small = std::find(c.otherSmallFontIds.begin(), c.otherSmallFontIds.end(), id) !=
                       c.otherSmallFontIds.end();
    EXPECT_EQ(InSmallFont(*button), small) << "control " << id << " " << button->font;
  }
  // The loop above already asserted this control exists, so it is used here without a check.
  const ControlView* prefs = FindControl(view, 1002);
  EXPECT_EQ(prefs->text, "&Prefs");
  const ControlView* logo = FindControl(view, 101);
  ASSERT_NE(logo, nullptr);
  EXPECT_EQ(logo->text, "MYBMP");
}

TEST_P(DeliverableDialogTest, AboutPrefsButtonOpensThePreferences) {
  const DeliverableCase& c = GetParam();
  ASSERT_EQ(LoadPlugIn(c.api).status, viewer::PlugInStatus::kLoaded);
  // Answers are used in queue order: the About dialog gets the press of 1002, and the Preferences
  // dialog it opens gets Cancel.
  platform::QueueDialogAnswer({DialogStep::Press(1002)});
  platform::QueueDialogAnswer({DialogStep::Press(IDCANCEL)});
  ASSERT_TRUE(RunMenuItem(c.AboutPath()));

  const std::vector<platform::DialogRun> runs = platform::DialogRuns();
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].shown.templateId, 1544u);
  EXPECT_EQ(runs[1].shown.templateId, 1543u);
  EXPECT_EQ(runs[1].shown.caption, c.product + " Preferences");
  // No answer is left over, so the About dialog opened exactly the one Preferences dialog.
  EXPECT_EQ(platform::UnansweredDialogCount(), 0u);
}

TEST_P(DeliverableDialogTest, PreferencesShowTheButtonCheckBox) {
  const DeliverableCase& c = GetParam();
  ASSERT_EQ(LoadPlugIn(c.api).status, viewer::PlugInStatus::kLoaded);
  // Cancel leaves the settings untouched; only what the dialog showed is inspected.
  platform::QueueDialogAnswer({DialogStep::Press(IDCANCEL)});
  ASSERT_TRUE(RunMenuItem(c.PrefsPath()));

  const std::vector<platform::DialogRun> runs = platform::DialogRuns();
  ASSERT_EQ(runs.size(), 1u);
  const DialogView& view = runs[0].shown;
  EXPECT_EQ(view.templateId, 1543u);
  EXPECT_EQ(view.caption, c.product + " Preferences");
  const ControlView* box = FindControl(view, c.prefsCheckId);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->kind, "checkbox");
  EXPECT_EQ(box->text, "Show button in toolbar");
  // No settings file was written, so the box must show the deliverable's default.
  EXPECT_EQ(box->check, c.buttonByDefault ? 1 : 0);
  ASSERT_NE(FindControl(view, IDOK), nullptr);
  ASSERT_NE(FindControl(view, IDCANCEL), nullptr);
}

// Switching the box off and on through the Preferences removes the button
// and puts it back in its place.
TEST_P(DeliverableDialogTest, PreferencesSwitchTheButtonOffAndOn) {
  const DeliverableCase& c = GetParam();
  // Starting with the button on puts it in its usual toolbar place, and shown records that layout
  // for the comparison at the end.
  WriteSettingsFile(SectionText(c.section, {{"button", "1"}}));
  ASSERT_EQ(LoadPlugIn(c.api).status, viewer::PlugInStatus::kLoaded);
  const std::vector<std::string> shown = ToolbarButtonNames();

  // Both steps act within the same dialog run: untick the box, then press OK.
  platform::QueueDialogAnswer({DialogStep::Check(c.prefsCheckId, false), DialogStep::Press(IDOK)});
  ASSERT_TRUE(RunMenuItem(c.PrefsPath()));
  const std::vector<std::string> off = ToolbarButtonNames();
  // Counting rather than a plain contains check ensures no copy of the button remains anywhere.
  EXPECT_EQ(std::count(off.begin(), off.end(), c.ButtonName()), 0);
  EXPECT_EQ(SectionValue(ReadSettingsFile(), c.section, "button"), "0");

  platform::QueueDialogAnswer({DialogStep::Check(c.prefsCheckId, true), DialogStep::Press(IDOK)});
  ASSERT_TRUE(RunMenuItem(c.PrefsPath()));
  std::vector<std::string> expected = shown;
  // The loaded layout ends with the button and then the separator. For hearthway32, [...,
  // "VELK:hearthway", "VELK:hearthband"] is expected to become [..., "VELK:hearthband",
  // "VELK:hearthway"].
  if (c.ownButtonGroup) {
    // The group comes back at the end: the separator, then the button.
    expected.resize(expected.size() - 2);
    expected.insert(expected.end(), {"VELK:hearthband", c.ButtonName()});
  }
  EXPECT_EQ(ToolbarButtonNames(), expected);
  EXPECT_EQ(SectionValue(ReadSettingsFile(), c.section, "button"), "1");
}

// A host error that breaks the toolbar update of the Preferences OK: the
// error is reported once, the toolbar keeps what it showed, and the button
// setting in use and the settings file (written whole all the same) say
// what the toolbar shows.
TEST_P(DeliverableDialogTest, PreferencesOkBrokenInTheToolbarKeepsSettingAndToolbarAgreeing) {
  const DeliverableCase& c = GetParam();
  // Each case names a direction, the button setting at load, and the host operation that is made
  // to fail.
  struct Switch {
    const char* name;
    bool shownBefore;
    const char* failing;
  };
  for (const Switch& s : {Switch{"switched off, the removal fails", true, "AcroView.RemoveToolbarButton"},
                          Switch{"switched on, the placing fails", false, "AcroView.AddToolbarButton"}}) {
    SCOPED_TRACE(s.name);
    // Resetting the fixture by hand gives each case a fresh viewer, so the second case does not
    // inherit the first's loaded plug-in, dialogs or injected failure.
    ViewerTest::TearDown();
    ViewerTest::SetUp();
    WriteSettingsFile(SectionText(c.section, {{"button", s.shownBefore ? "1" : "0"}}));
    ASSERT_EQ(LoadPlugIn(c.api).status, viewer::PlugInStatus::kLoaded);
    const std::vector<std::string> toolbar = ToolbarButtonNames();
    const std::string shown = s.shownBefore ? "1" : "0";

    // The named operation must exist, because the result of FindOperation is dereferenced without
    // a check.
    viewer::InjectHostFailure(*viewer::FindOperation(s.failing), 1);
    platform::QueueDialogAnswer({DialogStep::Check(c.prefsCheckId, !s.shownBefore), DialogStep::Press(IDOK)});
    // The result is not checked, since only the effects of the broken OK are under test.
    RunMenuItem(c.PrefsPath());
    const std::vector<std::string> texts = ShownTexts();
    // Exactly one "Injected error" text must be shown: the error is neither swallowed nor reported
    // twice.
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                            [](const std::string& t) { return t.find("Injected error") != std::string::npos; }),
              1);
    EXPECT_EQ(ToolbarButtonNames(), toolbar);
    const std::string file = ReadSettingsFile();
    // shown is the value from before the dialog, so the file must record what the toolbar still
    // shows, not the box state that was ticked.
    EXPECT_EQ(SectionValue(file, c.section, "button"), shown);
    // A non-empty version key shows the rest of the section was written too, not just the button
    // key.
    EXPECT_NE(SectionValue(file, c.section, "version"), "") << "the section is written whole";

    // The setting in use: the Preferences open with the box as the toolbar is.
    platform::QueueDialogAnswer({DialogStep::Press(IDCANCEL)});
    ASSERT_TRUE(RunMenuItem(c.PrefsPath()));
    const std::vector<platform::DialogRun> runs = platform::DialogRuns();
    // runs.back() is the dialog just cancelled, whose box reflects the setting in use.
    const ControlView* box = FindControl(runs.back().shown, c.prefsCheckId);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->check, s.shownBefore ? 1 : 0);
  }
}

// Instances are named by DeliverableCaseName, which gives the library name.
INSTANTIATE_TEST_SUITE_P(Each, DeliverableDialogTest, ::testing::ValuesIn(DeliverableCases()),
                         DeliverableCaseName);

}  // namespace
}  // namespace ombra::test
