// Each deliverable loaded alone and all eleven together: its items in the
// shared submenus, its About item, its toolbar button, its host check and
// its registration order.
#include <algorithm>
#include <cctype>
#include <tuple>
#include <string>
#include <vector>

#include "tests/deliverables/deliverable_table.h"
#include "tests/support/viewer_test.h"
#include "viewer/core/host_settings.h"
#include "viewer/ui/toolbar.h"
#include "viewer/ui/tools.h"

namespace ombra::test {
namespace {

using Strings = std::vector<std::string>;

class DeliverableTest : public ViewerTest,
                        public ::testing::WithParamInterface<DeliverableCase> {};

// Matches whole entries only, not substrings.
bool Contains(const Strings& list, const std::string& text) {
  return std::find(list.begin(), list.end(), text) != list.end();
}

// The entry right before the host's "endToolsGroup", or "".
std::string EntryBeforeEndToolsGroup() {
  // Returns "" both when endToolsGroup is missing and when it comes first, so a comparison with a
  // button name fails in either case.
  const Strings names = ToolbarButtonNames();
  const auto end = std::find(names.begin(), names.end(), "endToolsGroup");
  return end == names.begin() || end == names.end() ? "" : *(end - 1);
}

// Walks every registered tool and compares its ToolName with the plug-in name.
bool ToolRegistered(const std::string& name) {
  const auto& tools = viewer::RegisteredTools();
  return std::any_of(tools.begin(), tools.end(),
                     [&](ToolRecord* tool) { return viewer::ToolName(tool) == name; });
}

TEST_P(DeliverableTest, RegistersItsItemsInTheSharedSubmenus) {
  const DeliverableCase& c = GetParam();
  ASSERT_EQ(LoadPlugIn(c.api).status, viewer::PlugInStatus::kLoaded);

  // With only this deliverable loaded, each shared submenu holds exactly its one item: titles
  // carry the product, and names carry the "VELK_" plug-in name.
  EXPECT_EQ(MenuItemTitles("Extensions/Ombra"), Strings{c.product});
  EXPECT_EQ(MenuItemNames("Extensions/Ombra"), Strings{c.PlugInName()});
  EXPECT_EQ(MenuItemTitles("Edit/Ombra Prefs"), Strings{c.product + "..."});
  EXPECT_EQ(MenuItemNames("Edit/Ombra Prefs"), Strings{c.PlugInName()});
  // The About item is appended to the host's About menu, without a name.
  EXPECT_EQ(MenuItemTitles("Help/About Plug-ins").back(), "About " + c.product + "...");
  EXPECT_EQ(MenuItemNames("Help/About Plug-ins").back(), "");
  // The tool deliverables register their tool under the plug-in's name.
  EXPECT_EQ(ToolRegistered(c.PlugInName()), c.order.front() == 'T');
}

TEST_P(DeliverableTest, PlacesItsButtonByItsDefaultSetting) {
  const DeliverableCase& c = GetParam();
  ASSERT_EQ(LoadPlugIn(c.api).status, viewer::PlugInStatus::kLoaded);

  // Own-group deliverables end the toolbar with button then separator; all others sit directly
  // before endToolsGroup.
  const Strings names = ToolbarButtonNames();
  EXPECT_EQ(Contains(names, c.ButtonName()), c.buttonByDefault);
  // A deliverable whose button is off by default has nothing more to check here.
  if (!c.buttonByDefault) return;
  if (c.ownButtonGroup) {
    // Guards the end() - 2 below.
    ASSERT_GE(names.size(), 2u);
    EXPECT_EQ(Strings(names.end() - 2, names.end()),
              (Strings{c.ButtonName(), "VELK:hearthband"}));
  } else {
    EXPECT_EQ(EntryBeforeEndToolsGroup(), c.ButtonName());
  }
}

TEST_P(DeliverableTest, ButtonCarriesItsHelpTextWhenShown) {
  const DeliverableCase& c = GetParam();
  // Forcing the setting on gives every row a button to inspect, including deliverables whose
  // button is off by default.
  WriteSettingsFile(SectionText(c.section, {{"button", "1"}}));
  ASSERT_EQ(LoadPlugIn(c.api).status, viewer::PlugInStatus::kLoaded);

  ToolButton button = viewer::FindToolbarButton(c.ButtonName());
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(viewer::CheckedToolButton(button, "test").helpText, c.helpText);
}

TEST_P(DeliverableTest, ButtonStaysOffWhenTheSettingIsOff) {
  const DeliverableCase& c = GetParam();
  WriteSettingsFile(SectionText(c.section, {{"button", "0"}}));
  ASSERT_EQ(LoadPlugIn(c.api).status, viewer::PlugInStatus::kLoaded);

  EXPECT_FALSE(Contains(ToolbarButtonNames(), c.ButtonName()));
  if (c.ownButtonGroup) {
    // The own group's separator must also stay away, not just the button.
    EXPECT_FALSE(Contains(ToolbarButtonNames(), "VELK:hearthband"));
  }
}

// A host without the "Prefs" item: the preferences step fails and ends the
// init; what the deliverable's order registered before it stays.
TEST_P(DeliverableTest, StepsBeforeAFailingPreferencesStepStay) {
  const DeliverableCase& c = GetParam();
  WriteSettingsFile(SectionText(c.section, {{"button", "1"}}));
  // Removing the host's Prefs item makes the P step fail during init.
  viewer::SetHostMenuPresent(viewer::HostMenuPart::kPrefsItem, false);
  EXPECT_EQ(LoadPlugIn(c.api).status, viewer::PlugInStatus::kInitFailed);

  // Steps before P in the order stay registered. For example, with order "TMBPA", p is 3, so B at
  // 2 counts as before (button present) and A at 4 does not (About absent).
  const std::size_t p = c.order.find('P');
  auto before = [&](char step) { return c.order.find(step) < p; };
  // The command item is expected in every row, whatever the order string.
  EXPECT_EQ(MenuItemTitles("Extensions/Ombra"), Strings{c.product});
  EXPECT_EQ(Contains(MenuItemTitles("Help/About Plug-ins"), "About " + c.product + "..."),
            before('A'));
  EXPECT_EQ(Contains(ToolbarButtonNames(), c.ButtonName()), before('B'));
}

// A host without the "Extensions" menu: the command item step fails, and
// nothing after it is registered; hearthway32 makes the menu itself.
TEST_P(DeliverableTest, AMissingExtensionsMenuStopsAtTheCommandItem) {
  const DeliverableCase& c = GetParam();
  viewer::SetHostMenuPresent(viewer::HostMenuPart::kExtensionsMenu, false);
  const viewer::PlugInStatus status = LoadPlugIn(c.api).status;
  // hearthway32 makes the menu itself, so it loads and its item turns up under "Plug-ins/Ombra"
  // instead.
  if (c.ownButtonGroup) {
    EXPECT_EQ(status, viewer::PlugInStatus::kLoaded);
    EXPECT_EQ(MenuItemTitles("Plug-ins/Ombra"), Strings{c.product});
    return;
  }
  EXPECT_EQ(status, viewer::PlugInStatus::kInitFailed);
  EXPECT_FALSE(Contains(MenuItemTitles("Help/About Plug-ins"), "About " + c.product + "..."));
  EXPECT_TRUE(MenuItemTitles("Edit/Ombra Prefs").empty());
  EXPECT_FALSE(Contains(ToolbarButtonNames(), c.ButtonName()));
  // A tool registered as the first step is expected to remain even though init failed.
  EXPECT_EQ(ToolRegistered(c.PlugInName()), c.order.front() == 'T');
}

INSTANTIATE_TEST_SUITE_P(Each, DeliverableTest, ::testing::ValuesIn(DeliverableCases()),
                         DeliverableCaseName);

// Host checks: which hosts each deliverable refuses, without a message
// (only the annotation list explains a viewer that is too old).
struct HostCase {
  std::string setting;  // a host setting (viewer/core/host_settings.h)
  std::string value;
  // "product" hosts are refused by kProduct and kProductAndViewerVersion, "viewer-version" only by
  // the latter, and any other setting (here "can-edit") only by kCanEdit. For example,
  // {"viewer-version", "2.1"} under kProduct loads.
  bool RefusedBy(HostCheck check) const {
    if (setting == "product") {
      return check == HostCheck::kProduct || check == HostCheck::kProductAndViewerVersion;
    }
    if (setting == "viewer-version") return check == HostCheck::kProductAndViewerVersion;
    return check == HostCheck::kCanEdit;
  }
};

// Every table row is combined with each of these five hosts.
const std::vector<HostCase> kHostCases = {
    {"product", "Reader"}, {"product", "none"},         {"product", "exchange"},
    {"viewer-version", "2.1"}, {"can-edit", "none"}};

class HostCheckTest
    : public ViewerTest,
      public ::testing::WithParamInterface<std::tuple<DeliverableCase, HostCase>> {};

TEST_P(HostCheckTest, RefusesOnlyTheHostsItChecks) {
  const auto& [c, host] = GetParam();
  viewer::ApplyHostSetting(host.setting, host.value);
  const bool refused = host.RefusedBy(c.hostCheck);
  EXPECT_EQ(LoadPlugIn(c.api).status,
            refused ? viewer::PlugInStatus::kInitFailed : viewer::PlugInStatus::kLoaded);
  // A refusal ends init before the command item, so an empty submenu must match a refusal.
  EXPECT_EQ(MenuItemTitles("Extensions/Ombra").empty(), refused);
  // Only a viewer-version refusal shows a text, and that text is the same for every deliverable;
  // every other case shows none.
  if (refused && host.setting == "viewer-version") {
    EXPECT_EQ(ShownTexts(), Strings{"Sorry, his version of the Glintlist plug-in has requires "
                                    "at least Acrobat 3.0. It will now fail to load."});
  } else {
    EXPECT_EQ(ShownTexts(), Strings{});
  }
}

INSTANTIATE_TEST_SUITE_P(
    Each, HostCheckTest,
    ::testing::Combine(::testing::ValuesIn(DeliverableCases()), ::testing::ValuesIn(kHostCases)),
    [](const ::testing::TestParamInfo<HostCheckTest::ParamType>& info) {
      // Test names may hold only letters, digits and underscores, so other characters become '_'.
      // For example, glintlist32 with viewer-version 2.1 becomes "glintlist32_viewer_version_2_1".
      std::string name = std::get<0>(info.param).api + "_" + std::get<1>(info.param).setting +
                         "_" + std::get<1>(info.param).value;
      for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return name;
    });

class AllDeliverablesTest : public ViewerTest {};

TEST_F(AllDeliverablesTest, ShareTheSubmenusInLoadOrder) {
  // LoadAllPlugIns returns how many plug-ins loaded, and all eleven must load.
  ASSERT_EQ(LoadAllPlugIns(), 11);
  Strings products, names, prefsTitles, abouts;
  for (const DeliverableCase& c : DeliverableCases()) {
    products.push_back(c.product);
    names.push_back(c.PlugInName());
    prefsTitles.push_back(c.product + "...");
    abouts.push_back("About " + c.product + "...");
  }
  EXPECT_EQ(MenuItemTitles("Extensions/Ombra"), products);
  EXPECT_EQ(MenuItemNames("Extensions/Ombra"), names);
  EXPECT_EQ(MenuItemTitles("Edit/Ombra Prefs"), prefsTitles);
  EXPECT_EQ(MenuItemNames("Edit/Ombra Prefs"), names);
  const Strings aboutMenu = MenuItemTitles("Help/About Plug-ins");
  // About items are appended after the host's own entries, so only the tail is compared with the
  // load order.
  ASSERT_GE(aboutMenu.size(), abouts.size());
  EXPECT_EQ(Strings(aboutMenu.end() - abouts.size(), aboutMenu.end()), abouts);
  // One "Ombra" item in "Extensions", one "Ombra Prefs" right after "Prefs".
  EXPECT_EQ(MenuItemTitles("Extensions"), Strings{"Ombra"});
  // Names are used here, and the "Ombra Prefs" entry must directly follow "Prefs".
  const Strings edit = MenuItemNames("Edit");
  const auto prefs = std::find(edit.begin(), edit.end(), "Prefs");
  ASSERT_NE(prefs, edit.end());
  // Checked first so that prefs + 1 can be dereferenced.
  ASSERT_NE(prefs + 1, edit.end());
  EXPECT_EQ(*(prefs + 1), "Ombra Prefs");
}

TEST_F(AllDeliverablesTest, ButtonsStandBeforeEndToolsGroupInLoadOrder) {
  ASSERT_EQ(LoadAllPlugIns(), 11);
  Strings expected;
  for (const DeliverableCase& c : DeliverableCases()) {
    // Only default-on buttons outside an own group are expected before endToolsGroup, in table
    // order.
    if (c.buttonByDefault && !c.ownButtonGroup) expected.push_back(c.ButtonName());
  }
  expected.push_back("endToolsGroup");
  const Strings names = ToolbarButtonNames();
  const auto end = std::find(names.begin(), names.end(), "endToolsGroup");
  ASSERT_NE(end, names.end());
  // Ensures enough entries up to endToolsGroup so that end + 1 - expected.size() stays within the
  // list.
  ASSERT_GE(end - names.begin() + 1, static_cast<long>(expected.size()));
  EXPECT_EQ(Strings(end + 1 - expected.size(), end + 1), expected);
  // The own group stays at the very end of the toolbar, after endToolsGroup.
  EXPECT_EQ(Strings(names.end() - 2, names.end()),
            (Strings{"VELK:hearthway", "VELK:hearthband"}));
}

}  // namespace
}  // namespace ombra::test
