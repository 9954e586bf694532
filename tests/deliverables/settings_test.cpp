// Each deliverable's settings section: read at init, written whole by the
// Preferences OK, in key order, with the reading rules of the file.
#include <ctime>
#include <string>
#include <vector>

#include "platform/scripted_user.h"
#include "platform/styles.h"
#include "tests/deliverables/deliverable_table.h"
#include "tests/support/replacement_watch.h"
#include "tests/support/viewer_test.h"

namespace ombra::test {
namespace {

using platform::DialogStep;

// Opens the deliverable's Preferences from its item and presses a button.
void RunPrefs(const DeliverableCase& c, int button) {
  platform::QueueDialogAnswer({DialogStep::Press(button)});
  std::string why;
  ASSERT_TRUE(RunMenuItem(c.PrefsPath(), &why)) << why;
  ASSERT_EQ(platform::PendingDialogAnswers(), 0u) << "no dialog opened";
}

std::vector<std::string> Keys(const KeyValues& entries) {
  std::vector<std::string> keys;
  for (const auto& entry : entries) keys.push_back(entry.first);
  return keys;
}

std::string Lower(std::string text) {
  for (char& ch : text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return text;
}

class SettingsSectionTest : public ViewerTest,
                            public ::testing::WithParamInterface<DeliverableCase> {};

TEST_P(SettingsSectionTest, PreferencesOkOnAnEmptyFileWritesTheWholeSection) {
  const DeliverableCase& c = GetParam();
  ASSERT_EQ(LoadPlugIn(c.api).status, viewer::PlugInStatus::kLoaded);
  RunPrefs(c, IDOK);

  const KeyValues written = SectionEntries(ReadSettingsFile(), c.section);
  ASSERT_EQ(Keys(written), Keys(c.defaults));
  for (std::size_t i = 0; i < written.size(); ++i) {
    if (c.defaults[i].second == "*") continue;
    EXPECT_EQ(written[i].second, c.defaults[i].second) << "key " << written[i].first;
  }
}

// The whole record reaches the file in one replacement (one new file, one
// sync, one rename), not one a key.
TEST_P(SettingsSectionTest, PreferencesOkReplacesTheFileOnce) {
  const DeliverableCase& c = GetParam();
  ASSERT_EQ(LoadPlugIn(c.api).status, viewer::PlugInStatus::kLoaded);
  const std::string file = SettingsFilePath();
  ReplacementWatch watch(file.substr(0, file.rfind('/')), file.substr(file.rfind('/') + 1));
  RunPrefs(c, IDOK);
  EXPECT_EQ(watch.Count(), 1);
  EXPECT_EQ(Keys(SectionEntries(ReadSettingsFile(), c.section)), Keys(c.defaults));
}

TEST_P(SettingsSectionTest, ReadsEveryKeyAndWritesItBack) {
  const DeliverableCase& c = GetParam();
  WriteSettingsFile(SectionText(c.section, c.custom));
  ASSERT_EQ(LoadPlugIn(c.api).status, viewer::PlugInStatus::kLoaded);
  RunPrefs(c, IDOK);

  // The keys keep their place in the file; their names match in any case.
  KeyValues written = SectionEntries(ReadSettingsFile(), c.section);
  KeyValues expected = c.customWritten;
  for (auto& entry : written) entry.first = Lower(entry.first);
  for (auto& entry : expected) entry.first = Lower(entry.first);
  EXPECT_EQ(written, expected);
}

TEST_P(SettingsSectionTest, PreferencesCancelWritesNothing) {
  const DeliverableCase& c = GetParam();
  const std::string before = SectionText(c.section, c.custom);
  WriteSettingsFile(before);
  ASSERT_EQ(LoadPlugIn(c.api).status, viewer::PlugInStatus::kLoaded);
  RunPrefs(c, IDCANCEL);
  EXPECT_EQ(ReadSettingsFile(), before);
}

INSTANTIATE_TEST_SUITE_P(Each, SettingsSectionTest, ::testing::ValuesIn(DeliverableCases()),
                         DeliverableCaseName);

// The reading rules, one key at a time: the value in the file and what the
// next Preferences OK writes for it.
struct ReadCase {
  std::string api;
  std::string section;
  std::string key;
  std::string fileValue;
  std::string written;
};

std::ostream& operator<<(std::ostream& out, const ReadCase& c) {
  return out << c.api << " " << c.key << "=\"" << c.fileValue << "\"";
}

class ReadRuleTest : public ViewerTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ReadRuleTest, ValueIsReadAsTheRulesSay) {
  const ReadCase& r = GetParam();
  WriteSettingsFile(SectionText(r.section, {{r.key, r.fileValue}}));
  ASSERT_EQ(LoadPlugIn(r.api).status, viewer::PlugInStatus::kLoaded);
  const DeliverableCase* c = nullptr;
  for (const DeliverableCase& each : DeliverableCases()) {
    if (each.api == r.api) c = &each;
  }
  ASSERT_NE(c, nullptr);
  RunPrefs(*c, IDOK);
  EXPECT_EQ(SectionValue(ReadSettingsFile(), r.section, r.key), r.written);
}

const std::string k300(300, 'x');

INSTANTIATE_TEST_SUITE_P(
    Rules, ReadRuleTest,
    ::testing::Values(
        // Integers: empty is the default, text that is not a number is 0,
        // leading blanks and a sign are allowed, digits stop at a letter,
        // values beyond 32 bits saturate.
        ReadCase{"lassora32", "Lassora 1.2", "state", "", "0"},
        ReadCase{"lassora32", "Lassora 1.2", "state", "abc", "0"},
        ReadCase{"lassora32", "Lassora 1.2", "state", " 12", "12"},
        ReadCase{"lassora32", "Lassora 1.2", "state", "-5", "-5"},
        ReadCase{"lassora32", "Lassora 1.2", "state", "12abc", "12"},
        ReadCase{"lassora32", "Lassora 1.2", "state", "99999999999", "2147483647"},
        ReadCase{"lassora32", "Lassora 1.2", "state", "-99999999999", "-2147483648"},
        ReadCase{"hearthset32", "Hearthset 1.2", "state", "", "1"},
        ReadCase{"hearthset32", "Hearthset 1.2", "version", "abc", "0"},
        // `button`: the dialog stores 0 or 1.
        ReadCase{"lassora32", "Lassora 1.2", "button", "", "1"},
        ReadCase{"lassora32", "Lassora 1.2", "button", "abc", "0"},
        ReadCase{"glintlist32", "Glintlist 1.2", "button", "-3", "1"},
        // The ink pen width is kept within 1 to 100 (3 when not positive).
        ReadCase{"scribbet32", "Scribbet 1.2", "penwidth", "", "3"},
        ReadCase{"scribbet32", "Scribbet 1.2", "penwidth", "0", "3"},
        ReadCase{"scribbet32", "Scribbet 1.2", "penwidth", "-5", "3"},
        ReadCase{"scribbet32", "Scribbet 1.2", "penwidth", "abc", "3"},
        ReadCase{"scribbet32", "Scribbet 1.2", "penwidth", "250", "100"},
        ReadCase{"scribbet32", "Scribbet 1.2", "penwidth", "100", "100"},
        ReadCase{"scribbet32", "Scribbet 1.2", "penwidth", "12abc", "12"},
        // Texts: empty is the default, longer ones are cut to 255.
        ReadCase{"scribbet32", "Scribbet 1.2", "information", "", "User 1"},
        ReadCase{"foldnook32", "Foldnook 1.2", "information", k300, k300.substr(0, 255)},
        ReadCase{"foldnook32", "Foldnook 1.2", "information", "", "User 1"},
        // Key names match without regard to case.
        ReadCase{"citelet32", "Citelet 1.2", "CHOICE", "2", "2"},
        ReadCase{"threadly32", "Threadly 1.2", "DESTTYPE", "1", "1"},
        // The annotation list's choice goes through its three boxes; the two
        // unused date keys always hold 0.
        ReadCase{"glintlist32", "Glintlist 1.2", "choice", "250", "111"},
        ReadCase{"glintlist32", "Glintlist 1.2", "choice", "100", "100"},
        ReadCase{"glintlist32", "Glintlist 1.2", "millisecond", "5", "0"},
        ReadCase{"glintlist32", "Glintlist 1.2", "gmtOffset", "60", "0"}),
    [](const ::testing::TestParamInfo<ReadCase>& info) {
      return info.param.api + "_" + std::to_string(info.index);
    });

class SettingsFileTest : public ViewerTest {};

// The annotation list's filter date defaults to the moment it was loaded.
TEST_F(SettingsFileTest, AnnotationListDateDefaultsToTheLocalTime) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  ASSERT_EQ(LoadPlugIn("glintlist32").status, viewer::PlugInStatus::kLoaded);
  platform::QueueDialogAnswer({DialogStep::Press(IDOK)});
  ASSERT_TRUE(RunMenuItem("Edit/Ombra Prefs/Glintlist..."));
  const std::string file = ReadSettingsFile();
  EXPECT_EQ(SectionValue(file, "Glintlist 1.2", "year"), std::to_string(local.tm_year));
  EXPECT_EQ(SectionValue(file, "Glintlist 1.2", "month"), std::to_string(local.tm_mon + 1));
  EXPECT_EQ(SectionValue(file, "Glintlist 1.2", "day"), std::to_string(local.tm_mday));
  EXPECT_EQ(SectionValue(file, "Glintlist 1.2", "dayOfWeek"), std::to_string(local.tm_wday + 1));
}

// Two deliverables in one file: a write of one never touches the other's
// section.
TEST_F(SettingsFileTest, SectionsStayApart) {
  const std::string other = SectionText("Scribbet 1.2", {{"button", "0"}, {"penwidth", "7"}});
  WriteSettingsFile(other);
  LoadPlugIns({"scribbet32", "lassora32"});
  platform::QueueDialogAnswer({DialogStep::Check(1002, false), DialogStep::Press(IDOK)});
  ASSERT_TRUE(RunMenuItem("Edit/Ombra Prefs/Lassora..."));
  const std::string file = ReadSettingsFile();
  EXPECT_EQ(SectionEntries(file, "Scribbet 1.2"),
            (KeyValues{{"button", "0"}, {"penwidth", "7"}}));
  EXPECT_EQ(SectionEntries(file, "Lassora 1.2"),
            (KeyValues{{"version", "12"}, {"state", "0"}, {"button", "0"}}));
}

// hearthway32 remembers nothing across runs: a `homepath` in the file is not
// taken over, so its command starts disabled.
TEST_F(SettingsFileTest, ReturnStartsWithNothingRemembered) {
  WriteSettingsFile(SectionText("Hearthway 1.2", {{"homepath", "/old/home.pdf"}}));
  ASSERT_EQ(LoadPlugIn("hearthway32").status, viewer::PlugInStatus::kLoaded);
  EXPECT_FALSE(MenuItemEnabled("Extensions/Ombra/Hearthway"));
}

}  // namespace
}  // namespace ombra::test
