// A deliverable's section of the settings file, read at init and written
// by a Preferences OK, through the real plug-ins.
#include <gtest/gtest.h>

#include <string>

#include "platform/scripted_user.h"
#include "platform/styles.h"
#include "tests/frame/frame_test_support.h"
#include "tests/support/viewer_test.h"
#include "viewer/core/plugin_loader.h"

namespace ombra::test {
namespace {

namespace vw = ombra::viewer;
using platform::DialogStep;
using vw::PlugInStatus;

class SettingsFileTest : public ViewerTest {
 protected:
  // Queues a single OK for the next dialog and then runs the product's Preferences item, so the OK
  // writes that product's section back; a failed ASSERT here ends only this helper, not the
  // calling test.
  void PressOkInPrefs(const std::string& product) {
    platform::QueueDialogAnswer({DialogStep::Press(IDOK)});
    ASSERT_TRUE(RunMenuItem("Edit/Ombra Prefs/" + product + "..."));
  }
};

// `version` is written back as it was read: the read rules, seen in the file.
struct ReadCase {
  const char* what;
  const char* line;      // the section's line, "" for none
  const char* written;   // `version` after a Preferences OK
};

class SettingReadTest : public SettingsFileTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(SettingReadTest, VersionIsWrittenBackAsRead) {
  const ReadCase& c = GetParam();
  // The section holds at most the case's one line; for "missing" that line is empty, so only the
  // header remains.
  WriteSettingsFile(std::string("[Lassora 1.2]\n") + c.line + "\n");
  ASSERT_EQ(LoadPlugIn("lassora32").status, PlugInStatus::kLoaded);
  PressOkInPrefs("Lassora");
  EXPECT_EQ(SettingValue("Lassora 1.2", "version"), c.written) << c.what;
}

// The rules the table pins down: a missing or empty value falls back to 12, and "abc" reads as 0.
// A leading blank is skipped and trailing letters are ignored. Out-of-range values clamp to
// 2147483647 and -2147483648, and the key matches in any case.
INSTANTIATE_TEST_SUITE_P(
    Table, SettingReadTest,
    ::testing::Values(ReadCase{"missing", "", "12"}, ReadCase{"empty", "version=", "12"},
                      ReadCase{"not a number", "version=abc", "0"},
                      ReadCase{"leading blank", "version= 12", "12"},
                      ReadCase{"negative", "version=-5", "-5"},
                      ReadCase{"trailing letters", "version=12abc", "12"},
                      ReadCase{"beyond 32 bits", "version=99999999999", "2147483647"},
                      ReadCase{"below 32 bits", "version=-99999999999", "-2147483648"},
                      ReadCase{"key in other case", "VERSION=7", "7"}));

// The header is in capitals, yet button=0 still takes effect and keeps the button off the toolbar;
// with no match, the default would place it.
TEST_F(SettingsFileTest, SectionNamesMatchInAnyCase) {
  WriteSettingsFile("[LASSORA 1.2]\nbutton=0\n");
  ASSERT_EQ(LoadPlugIn("lassora32").status, PlugInStatus::kLoaded);
  EXPECT_EQ(IndexOf(ToolbarButtonNames(), "VELK:lassora"), -1);
}

struct ButtonCase {
  const char* value;
  bool placed;
};

class ButtonReadTest : public SettingsFileTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(ButtonReadTest, ButtonSettingDecidesThePlacement) {
  WriteSettingsFile(std::string("[Lassora 1.2]\nbutton=") + GetParam().value + "\n");
  ASSERT_EQ(LoadPlugIn("lassora32").status, PlugInStatus::kLoaded);
  EXPECT_EQ(IndexOf(ToolbarButtonNames(), "VELK:lassora") >= 0, GetParam().placed)
      << '"' << GetParam().value << '"';
}

// Only a value read as 0 hides the button. "abc", " 0" and "0x1" all read as 0, since the last
// stops at the x. An empty value keeps the placing default, and any other number, such as 2 or -5,
// places it.
INSTANTIATE_TEST_SUITE_P(Table, ButtonReadTest,
                         ::testing::Values(ButtonCase{"", true}, ButtonCase{"abc", false},
                                           ButtonCase{"0", false}, ButtonCase{"2", true},
                                           ButtonCase{"-5", true}, ButtonCase{" 0", false},
                                           ButtonCase{"0x1", false}));

// With no file before the load, the plug-in works from defaults alone and writes nothing at init.
// The OK then writes version, state and button under a new header, in that order, which the
// offsets compare.
TEST_F(SettingsFileTest, AnEmptyFileGivesDefaultsAndOkWritesTheWholeHead) {
  ASSERT_EQ(LoadPlugIn("clipress32").status, PlugInStatus::kLoaded);
  EXPECT_EQ(ReadSettingsFile(), "");
  PressOkInPrefs("Clipress");
  const std::string file = ReadSettingsFile();
  const std::size_t section = file.find("[Clipress 1.2]");
  ASSERT_NE(section, std::string::npos);
  // Each search starts at the header, so a match cannot come from text before the section.
  const std::size_t version = file.find("version=12", section);
  const std::size_t state = file.find("state=0", section);
  const std::size_t button = file.find("button=1", section);
  ASSERT_NE(version, std::string::npos);
  ASSERT_NE(state, std::string::npos);
  ASSERT_NE(button, std::string::npos);
  EXPECT_LT(version, state);
  EXPECT_LT(state, button);
}

TEST_F(SettingsFileTest, TwoDeliverablesKeepTheirSectionsApart) {
  WriteSettingsFile("[Lassora 1.2]\nstate=-5\n[Clipress 1.2]\nstate=7\nbutton=0\n");
  LoadPlugIns({"lassora32", "clipress32"});
  // Lassora's OK, with its box 1002 cleared, rewrites only its own section; Clipress's lines stay
  // exactly as written, with no version added.
  platform::QueueDialogAnswer({DialogStep::Check(1002, false), DialogStep::Press(IDOK)});
  ASSERT_TRUE(RunMenuItem("Edit/Ombra Prefs/Lassora..."));
  EXPECT_EQ(SettingValue("Lassora 1.2", "state"), "-5");
  EXPECT_EQ(SettingValue("Lassora 1.2", "button"), "0");
  EXPECT_EQ(SettingValue("Clipress 1.2", "state"), "7");
  EXPECT_EQ(SettingValue("Clipress 1.2", "button"), "0");
  EXPECT_EQ(SettingValue("Clipress 1.2", "version"), "");  // not written by lassora32

  PressOkInPrefs("Clipress");
  // Once Clipress's own OK has run, its version appears, and Lassora's section keeps the button=0
  // written before.
  EXPECT_EQ(SettingValue("Clipress 1.2", "version"), "12");
  EXPECT_EQ(SettingValue("Lassora 1.2", "button"), "0");
}

TEST_F(SettingsFileTest, ATextKeyIsCutTo255Characters) {
  // 300 characters are stored; after an OK only the first 255 come back.
  const std::string long300(300, 'q');
  WriteSettingsFile("[Scribbet 1.2]\ninformation=" + long300 + "\n");
  ASSERT_EQ(LoadPlugIn("scribbet32").status, PlugInStatus::kLoaded);
  PressOkInPrefs("Scribbet");
  EXPECT_EQ(SettingValue("Scribbet 1.2", "information"), long300.substr(0, 255));
}

}  // namespace
}  // namespace ombra::test
