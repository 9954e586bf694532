// The Preferences and Properties dialogs of threadly32 and tabsmith32, as a
// user answers them in a session: what is shown, what is refused and what
// reaches the settings file.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/viewer_test.h"

namespace ombra::test {
namespace {

class TextDialogsTest : public ViewerTest {
 protected:
  // Loads the plug-in after writing `settings` and runs `script`.
  SessionRun Run(const char* plugIn, const std::string& settings, const std::string& script) {
    // An empty string writes no settings file, so the plug-in loads without one.
    if (!settings.empty()) WriteSettingsFile(settings);
    // This uses EXPECT rather than ASSERT because Run returns a SessionRun, and a gtest ASSERT
    // needs a void function. A failed load is therefore recorded, but the script still runs.
    EXPECT_EQ(LoadPlugIn(plugIn).status, viewer::PlugInStatus::kLoaded);
    SessionRun run = RunSession(script);
    EXPECT_EQ(run.status, 0) << run.err;
    return run;
  }
  static bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
  }
};

TEST_F(TextDialogsTest, ThreadlyPreferencesWithoutARadioStoreMinusOne) {
  // The settings hold start=5, yet all three radios show unchecked. Pressing OK with none checked
  // writes start=-1.
  const SessionRun run = Run("threadly32", "[Threadly 1.2]\nstart=5\n",
                             "answer press OK\nmenu \"Edit/Ombra Prefs/Threadly...\"\n");
  EXPECT_TRUE(Has(run.out, "1009 radio \"&Start of line\" (173,44 173x16) unchecked"));
  EXPECT_TRUE(Has(run.out, "1010 radio \"&End of line\" (173,68 155x16) unchecked"));
  EXPECT_TRUE(Has(run.out, "1011 radio \"&All Numbers\" (173,91 173x16) unchecked"));
  EXPECT_TRUE(Has(ReadSettingsFile(), "start=-1\n")) << ReadSettingsFile();
}

TEST_F(TextDialogsTest, ThreadlyOffsetMustBeAnInteger) {
  // The first OK with "two" is refused with the integer alert. The second OK, with the smallest
  // Int32, is accepted and stored as it is.
  const SessionRun run = Run("threadly32", "",
                             "answer set 1012 \"two\"; press OK; set 1012 \"-2147483648\"; press OK\n"
                             "menu \"Edit/Ombra Prefs/Threadly...\"\n");
  EXPECT_TRUE(Has(run.out, "\"Please enter an integer.\"")) << run.out;
  EXPECT_TRUE(Has(ReadSettingsFile(), "offset=-2147483648\n")) << "no range check";
}

TEST_F(TextDialogsTest, CancelStoresNothingNotEvenWhatMoreReturned) {
  struct Case {
    const char* plugIn;
    const char* menu;
    const char* more;
  } cases[] = {
      {"threadly32", "menu \"Edit/Ombra Prefs/Threadly...\"\n", "answer combo 1012 1; combo 313 2; press OK\n"},
      {"tabsmith32", "menu \"Edit/Ombra Prefs/Tabsmith...\"\n", "answer combo 311 1; combo 313 2; press OK\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.plugIn);
    // The first answer line serves the Preferences dialog and c.more serves the dialog its button
    // 1008 opens. Even though that second dialog ends with OK, cancelling Preferences must leave
    // the settings file empty.
    Run(c.plugIn, "", std::string("answer press 1008; press Cancel\n") + c.more + c.menu);
    EXPECT_EQ(ReadSettingsFile(), "");
    // Resetting between cases gives the second plug-in an empty settings folder again.
    TearDown();
    SetUp();
  }
}

TEST_F(TextDialogsTest, LinkPropertiesRepairsStoredValuesEvenWhenCancelled) {
  // The stored fitType 9 and highlight -1 are out of range. The first menu run dismisses the
  // properties dialog with button 2 and then cancels Preferences; the second run presses OK.
  const SessionRun run = Run("threadly32", "[Threadly 1.2]\nfitType=9\nwidth=3\nhighlight=-1\n",
                             "answer press 1008; press Cancel\nanswer press 2\n"
                             "menu \"Edit/Ombra Prefs/Threadly...\"\n"
                             "answer press OK\nmenu \"Edit/Ombra Prefs/Threadly...\"\n");
  EXPECT_TRUE(Has(run.out, "\"Fit Heigth\",\"Fit Visible\",\"Inherit Zoom\"] sel 3")) << run.out;
  // A stored width of 3 shows sel 2, so widths 1 to 3 select items 0 to 2.
  EXPECT_TRUE(Has(run.out, "items [\"Thin\",\"Medium\",\"Thick\"] sel 2"));
  EXPECT_TRUE(Has(run.out, "401 static \"Fit width of the current page in the destination window.\""));
  const std::string settings = ReadSettingsFile();
  EXPECT_TRUE(Has(settings, "fitType=3\n")) << settings;
  EXPECT_TRUE(Has(settings, "highlight=0\n")) << settings;
}

// A stored width outside 0..3 shows "Thin" and becomes 0 in the settings
// (a stored 0 shows no width).
TEST_F(TextDialogsTest, LinkPropertiesShowsThinForAStoredWidthOutsideItsRange) {
  // Both an out-of-range width above 3 and one below 0 must give the same result.
  for (const char* width : {"7", "-2"}) {
    SCOPED_TRACE(width);
    const SessionRun run = Run("threadly32", std::string("[Threadly 1.2]\nwidth=") + width + "\n",
                               "answer press 1008; press Cancel\nanswer press 2\n"
                               "menu \"Edit/Ombra Prefs/Threadly...\"\n"
                               "answer press OK\nmenu \"Edit/Ombra Prefs/Threadly...\"\n");
    EXPECT_TRUE(Has(run.out, "items [\"Thin\",\"Medium\",\"Thick\"] sel 0")) << run.out;
    EXPECT_TRUE(Has(ReadSettingsFile(), "width=0\n")) << ReadSettingsFile();
    TearDown();
    SetUp();
  }
}

// The second answer line picks entries in combos 313, 1012 and 1016, then dumps the dialog with
// show before pressing 2.
TEST_F(TextDialogsTest, LinkPropertiesDescriptionsAndAppearanceFollowTheChoices) {
  const SessionRun run = Run("threadly32", "",
                             "answer press 1008; press Cancel\n"
                             "answer combo 313 6; combo 1012 1; combo 1016 0; show; press 2\n"
                             "menu \"Edit/Ombra Prefs/Threadly...\"\n");
  // The checks below look only at output from the show step onwards, so they see the dialog after
  // the three choices.
  const std::string shown = run.out.substr(run.out.find("step show"));
  EXPECT_TRUE(Has(shown, "401 static \"Use zoom in effect when link or bookmark is used.\"")) << shown;
  EXPECT_TRUE(Has(shown, "329 static \"Create a link without a destination.\""));
  EXPECT_FALSE(Has(shown, "disabled")) << "a visible rectangle enables colour, style and width";
  // This searches the whole output: before the choices, the width combo showed no selection and
  // was disabled.
  EXPECT_TRUE(Has(run.out, "sel -1 disabled")) << "width 0 selects no width; invisible disables it";
}

TEST_F(TextDialogsTest, TabsmithOffsetRangeAndMore) {
  // 10001 is refused with the range alert and 10000 is accepted. Radio 1009 stores start=0, and
  // button 1008 opens the properties dialog, where combo 311 set to 1 stores destType=1. The
  // stored fitType 7 is shown as sel 3 and written back as 3.
  const SessionRun run = Run("tabsmith32", "[Tabsmith 1.2]\nfitType=7\n",
                             "answer set 1011 \"10001\"; press OK; set 1011 \"10000\"; radio 1009; press 1008;"
                             " press OK\n"
                             "answer combo 311 1; show; press OK\n"
                             "menu \"Edit/Ombra Prefs/Tabsmith...\"\n");
  EXPECT_TRUE(Has(run.out, "\"Please enter an integer between -10000 and 10000.\"")) << run.out;
  EXPECT_TRUE(Has(run.out, "\"Fit Heigth\",\"Fit Visible\",\"Inherit Zoom\"] sel 3"));
  EXPECT_TRUE(Has(run.out, "329 static \"Create a link without a destination.\""));
  const std::string settings = ReadSettingsFile();
  // Each entry is checked on its own, so a failure names the one that is missing.
  for (const char* entry : {"start=0\n", "offset=10000\n", "destType=1\n", "fitType=3\n"}) {
    EXPECT_TRUE(Has(settings, entry)) << entry << " in\n" << settings;
  }
}

}  // namespace
}  // namespace ombra::test
