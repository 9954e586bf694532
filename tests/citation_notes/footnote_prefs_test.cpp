// citelet32's Preferences dialog through the real plug-in: the type with
// its hint and example, what OK writes and what Cancel keeps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scripted_user.h"
#include "platform/window.h"
#include "tests/fixtures/pdf_fixtures.h"
#include "tests/support/viewer_test.h"

namespace ombra::test {
namespace {

// The menu path of Citelet's Preferences item, which each test runs through RunMenuItem.
constexpr char kPrefs[] = "Edit/Ombra Prefs/Citelet...";

// GetDlgItemText copies at most 511 characters and a terminator. The buffer starts empty, so a
// control with no text reads back as "".
std::string ControlText(HWND dialog, int id) {
  char text[512] = "";
  GetDlgItemText(dialog, id, text, sizeof text);
  return text;
}

class FootnotePrefsTest : public ViewerTest {
 protected:
  // An empty string writes no settings file, so the plug-in starts from what the fixture leaves.
  // citelet32 must load before any menu item is run.
  void Load(const std::string& settings) {
    if (!settings.empty()) WriteSettingsFile(settings);
    ASSERT_EQ(LoadPlugIn("citelet32").status, viewer::PlugInStatus::kLoaded);
  }
  // The sample PDF is written into the settings folder and opened on page 2. That is why every
  // example in these tests ends in p. 2.
  void OpenSample() {
    fixtures::DocSpec spec = fixtures::SampleDocument();
    const std::string path = SettingsFolder() + "/sample.pdf";
    fixtures::WritePdf(spec, path);
    ASSERT_EQ(RunSession("open \"" + path + "\"\npage 2\n").status, 0);
  }
  // The combo's selection after the dialog opened.
  int ShownType() {
    // The last dialog run is read, so this must follow the RunMenuItem that showed the dialog. -2
    // marks a missing combo 1001, apart from any real selection.
    const std::vector<platform::DialogRun> runs = platform::DialogRuns();
    const platform::ControlView* combo = platform::FindControl(runs.back().shown, 1001);
    return combo != nullptr ? combo->selection : -2;
  }
};

// Each Inspect step records the hint (1004) and the example (1005) after the preceding pick, with
// no OK in between.
TEST_F(FootnotePrefsTest, PickingATypeShowsItsHintAndExampleAtOnce) {
  Load("");
  OpenSample();
  struct Seen {
    std::string hint;
    std::string example;
  };
  std::vector<Seen> seen;
  auto look = [&seen](HWND dialog) { seen.push_back({ControlText(dialog, 1004), ControlText(dialog, 1005)}); };
  // Three inspections yield three Seen entries, at indices 0, 1 and 2 in the order the combo is
  // set.
  platform::QueueDialogAnswer({platform::DialogStep::Inspect(look),
                               platform::DialogStep::PickCombo(1001, 1),
                               platform::DialogStep::Inspect(look),
                               platform::DialogStep::PickCombo(1001, 2),
                               platform::DialogStep::Inspect(look),
                               platform::DialogStep::Press(IDCANCEL)});
  ASSERT_TRUE(RunMenuItem(kPrefs));
  // The example cites the page the view shows (no selection is needed).
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].hint, "Standard footnote format.");
  EXPECT_EQ(seen[0].example, "Ombra Project, Ombra Sample, 01/05/24, 9:30 AM, p. 2.");
  EXPECT_EQ(seen[1].hint, "Refer to the previous footnote.");
  EXPECT_EQ(seen[1].example, "Ibid., p. 2.");
  EXPECT_EQ(seen[2].hint, "Refer to any previously cited footnote.");
  EXPECT_EQ(seen[2].example, "Ombra Project, op. cit., p.2.");
  // Cancel stores nothing.
  EXPECT_EQ(ReadSettingsFile(), "");
}

// Check 1013 ticks the toolbar-button box, which turns into button=1. Keys are written as version,
// state, button, Choice, in that order.
TEST_F(FootnotePrefsTest, OkWritesTheFourKeysInOrderAndTheTypeIsReadBack) {
  Load("");
  platform::QueueDialogAnswer({platform::DialogStep::PickCombo(1001, 2),
                               platform::DialogStep::Check(1013, true),
                               platform::DialogStep::Press(IDOK)});
  ASSERT_TRUE(RunMenuItem(kPrefs));
  EXPECT_EQ(ReadSettingsFile(), "[Citelet 1.2]\nversion=0\nstate=0\nbutton=1\nChoice=2\n");
  // The next dialog shows the type written.
  platform::QueueDialogAnswer({platform::DialogStep::Press(IDCANCEL)});
  ASSERT_TRUE(RunMenuItem(kPrefs));
  EXPECT_EQ(ShownType(), 2);
}

TEST_F(FootnotePrefsTest, NoDocumentGivesAnEmptyExample) {
  Load("");
  // The starting text tells an Inspect step that never ran apart from one that read an empty
  // example.
  std::string example = "(not seen)";
  platform::QueueDialogAnswer({platform::DialogStep::Inspect(
                                   [&example](HWND dialog) { example = ControlText(dialog, 1005); }),
                               platform::DialogStep::Press(IDCANCEL)});
  ASSERT_TRUE(RunMenuItem(kPrefs));
  EXPECT_EQ(example, "");
}

TEST_F(FootnotePrefsTest, ATypeOutsideTheListReadsAsStandard) {
  // Index 7 lies past the three entries of the list, so the dialog falls back to index 0. OK then
  // writes choice=0.
  Load("[Citelet 1.2]\nchoice=7\n");
  OpenSample();
  std::string hint;
  platform::QueueDialogAnswer({platform::DialogStep::Inspect(
                                   [&hint](HWND dialog) { hint = ControlText(dialog, 1004); }),
                               platform::DialogStep::Press(IDOK)});
  ASSERT_TRUE(RunMenuItem(kPrefs));
  EXPECT_EQ(ShownType(), 0);
  EXPECT_EQ(hint, "Standard footnote format.");
  // The key keeps the spelling the file gave it.
  EXPECT_NE(ReadSettingsFile().find("choice=0\n"), std::string::npos) << ReadSettingsFile();
}

}  // namespace
}  // namespace ombra::test
