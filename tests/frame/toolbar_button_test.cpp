// The toolbar button: placed at start-up, shown and removed by the
// Preferences OK pattern, made late when the start-up had no room; the
// command button's modifier test; hearthway32's button group.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "platform/scripted_user.h"
#include "platform/styles.h"
#include "tests/fixtures/pdf_fixtures.h"
#include "tests/frame/frame_test_support.h"
#include "tests/support/viewer_test.h"
#include "viewer/core/host_settings.h"
#include "viewer/core/op_impls.h"
#include "viewer/core/core_state.h"
#include "viewer/core/plugin_loader.h"
#include "viewer/core/viewer_state.h"
#include "viewer/doc/documents.h"
#include "viewer/ui/toolbar.h"
#include "viewer/ui/tools.h"

namespace ombra::test {
namespace {

namespace vw = ombra::viewer;
using platform::DialogStep;
using vw::PlugInStatus;

// The alert text for switching on when the toolbar has no room; ShownTexts must equal it exactly.
constexpr char kNoRoom[] = "There isn't room for another button in the toolbar right now.";

// The entries of the toolbar just before "endToolsGroup".
std::string EntryBeforeEndTools() {
  const std::vector<std::string> names = ToolbarButtonNames();
  const int end = IndexOf(names, "endToolsGroup");
  // Returns "" when endToolsGroup is missing (-1) or is the first entry (0), so a caller's
  // comparison fails instead of reading out of range.
  return end > 0 ? names[end - 1] : "";
}

// Counts every match, which lets a test prove that a re-add did not place the button twice.
int CountOf(const std::vector<std::string>& names, const std::string& name) {
  return static_cast<int>(std::count(names.begin(), names.end(), name));
}

class ToolbarButtonTest : public ViewerTest {
 protected:
  // Runs lassora32's Preferences dialog from its item with the box set.
  void SwitchLassoraButton(bool on) {
    // Sets box 1002 to `on`, then presses OK; a failed ASSERT returns only from this helper.
    platform::QueueDialogAnswer({DialogStep::Check(1002, on), DialogStep::Press(IDOK)});
    ASSERT_TRUE(RunMenuItem("Edit/Ombra Prefs/Lassora..."));
  }
};

TEST_F(ToolbarButtonTest, PlacedBeforeEndToolsGroupWithItsHelpText) {
  ASSERT_EQ(LoadPlugIn("lassora32").status, PlugInStatus::kLoaded);
  EXPECT_EQ(EntryBeforeEndTools(), "VELK:lassora");
  ToolButton button = vw::FindToolbarButton("VELK:lassora");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(vw::CheckedToolButton(button, "test").helpText, "Selects text within a rectangle");
  EXPECT_NE(vw::CheckedToolButton(button, "test").bitmap, nullptr);
}

TEST_F(ToolbarButtonTest, ButtonSettingOffMakesTheButtonWithoutPlacingIt) {
  ASSERT_EQ(LoadPlugIn("glintlist32").status, PlugInStatus::kLoaded);  // `button` 0 by default
  EXPECT_EQ(IndexOf(ToolbarButtonNames(), "VELK:glintroll"), -1);
}

// Each real change of the box costs exactly one toolbar refresh. The button setting follows each
// OK, and switching back on shows no alert.
TEST_F(ToolbarButtonTest, SwitchingOffAndOnRemovesAndReAddsWithOneRefreshEach) {
  ASSERT_EQ(LoadPlugIn("lassora32").status, PlugInStatus::kLoaded);
  const int updates = vw::ToolbarUpdateCount();

  SwitchLassoraButton(false);
  EXPECT_EQ(IndexOf(ToolbarButtonNames(), "VELK:lassora"), -1);
  EXPECT_EQ(vw::ToolbarUpdateCount(), updates + 1);
  EXPECT_EQ(SettingValue("Lassora 1.2", "button"), "0");

  SwitchLassoraButton(true);
  EXPECT_EQ(EntryBeforeEndTools(), "VELK:lassora");
  EXPECT_EQ(CountOf(ToolbarButtonNames(), "VELK:lassora"), 1);
  EXPECT_EQ(vw::ToolbarUpdateCount(), updates + 2);
  EXPECT_EQ(SettingValue("Lassora 1.2", "button"), "1");
  EXPECT_TRUE(ShownLines().empty());
}

// Three on/off rounds after the first off must leave Core's callback list at the same size, so
// switching adds no callbacks.
TEST_F(ToolbarButtonTest, UpdatesMakeNoNewCallbacks) {
  ASSERT_EQ(LoadPlugIn("lassora32").status, PlugInStatus::kLoaded);
  SwitchLassoraButton(false);
  const std::size_t callbacks = vw::Core().callbacks.size();
  for (int i = 0; i < 3; ++i) {
    SwitchLassoraButton(true);
    SwitchLassoraButton(false);
  }
  EXPECT_EQ(vw::Core().callbacks.size(), callbacks);
}

// An OK with the box untouched leaves the toolbar names and the refresh count alone, yet it writes
// the whole head with its defaults 12, 0 and 1.
TEST_F(ToolbarButtonTest, OkWithoutChangeWritesTheSettingsAndLeavesTheToolbar) {
  ASSERT_EQ(LoadPlugIn("lassora32").status, PlugInStatus::kLoaded);
  const std::vector<std::string> before = ToolbarButtonNames();
  const int updates = vw::ToolbarUpdateCount();
  platform::QueueDialogAnswer({DialogStep::Press(IDOK)});
  ASSERT_TRUE(RunMenuItem("Edit/Ombra Prefs/Lassora..."));
  EXPECT_EQ(ToolbarButtonNames(), before);
  EXPECT_EQ(vw::ToolbarUpdateCount(), updates);
  EXPECT_EQ(SettingValue("Lassora 1.2", "version"), "12");
  EXPECT_EQ(SettingValue("Lassora 1.2", "state"), "0");
  EXPECT_EQ(SettingValue("Lassora 1.2", "button"), "1");
}

// A stored 2 places the button and shows box 1002 ticked (check 1). The OK stores 1, and because
// the button is already in place, no refresh follows.
TEST_F(ToolbarButtonTest, ButtonTwoShowsTickedAndOkStoresOne) {
  WriteSettingsFile("[Lassora 1.2]\nbutton=2\n");
  ASSERT_EQ(LoadPlugIn("lassora32").status, PlugInStatus::kLoaded);
  EXPECT_EQ(EntryBeforeEndTools(), "VELK:lassora");
  const std::vector<std::string> before = ToolbarButtonNames();
  const int updates = vw::ToolbarUpdateCount();
  platform::QueueDialogAnswer({DialogStep::Press(IDOK)});
  ASSERT_TRUE(RunMenuItem("Edit/Ombra Prefs/Lassora..."));

  // The run records the controls as they were when shown, before the queued answers acted.
  const std::vector<platform::DialogRun> runs = platform::DialogRuns();
  ASSERT_EQ(runs.size(), 1u);
  const platform::ControlView* box = platform::FindControl(runs[0].shown, 1002);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->check, 1);
  EXPECT_EQ(box->text, "Show button in toolbar");
  EXPECT_EQ(SettingValue("Lassora 1.2", "button"), "1");
  EXPECT_EQ(ToolbarButtonNames(), before);   // the update found the button there
  EXPECT_EQ(vw::ToolbarUpdateCount(), updates);
}

// Unticking and then pressing Cancel keeps the toolbar and the refresh count. The file's bytes
// match what was written before the load, so neither the load nor the Cancel rewrote it.
TEST_F(ToolbarButtonTest, CancelChangesNothing) {
  WriteSettingsFile("[Lassora 1.2]\nbutton=1\n");
  ASSERT_EQ(LoadPlugIn("lassora32").status, PlugInStatus::kLoaded);
  const std::vector<std::string> before = ToolbarButtonNames();
  const int updates = vw::ToolbarUpdateCount();
  platform::QueueDialogAnswer({DialogStep::Check(1002, false), DialogStep::Press(IDCANCEL)});
  ASSERT_TRUE(RunMenuItem("Edit/Ombra Prefs/Lassora..."));
  EXPECT_EQ(ToolbarButtonNames(), before);
  EXPECT_EQ(vw::ToolbarUpdateCount(), updates);
  EXPECT_EQ(ReadSettingsFile(), "[Lassora 1.2]\nbutton=1\n");
}

// ---- room ----

struct RoomCase {
  const char* what;
  // Room set before the load, when the button would be made.
  int roomAtStart;
  // Room set just before the box is switched on.
  int roomWhenSwitchedOn;
  bool placed;      // the button is on the toolbar afterwards
  bool refreshed;   // the toolbar was refreshed once
  bool alerted;     // the no-room alert was shown
};

class ToolbarRoomTest : public ToolbarButtonTest, public ::testing::WithParamInterface<RoomCase> {};

// Starting from button=0 makes the switch a real 0 to 1 change. The load must show no alert even
// without room, and every case stores button=1, whether or not the button could be placed.
TEST_P(ToolbarRoomTest, SwitchingOnFindsRoomOrSaysThereIsNone) {
  const RoomCase& c = GetParam();
  WriteSettingsFile("[Lassora 1.2]\nbutton=0\n");
  vw::SetToolbarRoom(c.roomAtStart);
  ASSERT_EQ(LoadPlugIn("lassora32").status, PlugInStatus::kLoaded);
  EXPECT_TRUE(ShownLines().empty());
  vw::SetToolbarRoom(c.roomWhenSwitchedOn);
  const int updates = vw::ToolbarUpdateCount();

  SwitchLassoraButton(true);
  EXPECT_EQ(IndexOf(ToolbarButtonNames(), "VELK:lassora") >= 0, c.placed) << c.what;
  if (c.placed) {
    EXPECT_EQ(EntryBeforeEndTools(), "VELK:lassora") << c.what;
  }
  EXPECT_EQ(vw::ToolbarUpdateCount(), updates + (c.refreshed ? 1 : 0)) << c.what;
  EXPECT_EQ(ShownTexts(), c.alerted ? std::vector<std::string>{kNoRoom}
                                    : std::vector<std::string>{})
      << c.what;
  EXPECT_EQ(SettingValue("Lassora 1.2", "button"), "1") << c.what;
}

// Only the room at the switch decides the result. With room, the button is placed before
// endToolsGroup with one refresh. Without room, nothing is placed or refreshed and the alert
// shows, whether or not the button was made at start.
INSTANTIATE_TEST_SUITE_P(
    Table, ToolbarRoomTest,
    ::testing::Values(RoomCase{"made at start, room now", 16, 16, true, true, false},
                      RoomCase{"made at start, no room now", 16, 0, false, false, true},
                      RoomCase{"not made at start, room now", 0, 16, true, true, false},
                      RoomCase{"not made at start, still no room", 0, 0, false, false, true}));

// The load finds no room, so no button is made while the setting stays at its default of 1. With
// room 16, the later off step makes the button unplaced, and the on step places exactly one copy
// with no alert.
TEST_F(ToolbarButtonTest, LateCreationWithTheSettingOffMakesTheButtonUnplaced) {
  vw::SetToolbarRoom(0);
  ASSERT_EQ(LoadPlugIn("lassora32").status, PlugInStatus::kLoaded);
  vw::SetToolbarRoom(16);
  SwitchLassoraButton(false);  // 1 -> 0: the update makes the button, off the toolbar
  EXPECT_EQ(IndexOf(ToolbarButtonNames(), "VELK:lassora"), -1);
  SwitchLassoraButton(true);
  EXPECT_EQ(EntryBeforeEndTools(), "VELK:lassora");
  EXPECT_EQ(CountOf(ToolbarButtonNames(), "VELK:lassora"), 1);
  EXPECT_TRUE(ShownLines().empty());
}

// ---- the command button of threadly32 and tabsmith32 ----

struct ModifierCase {
  // Passed to SetModifierKeys before the button is pressed.
  Int32 modifiers;
  bool opensPrefs;
};

class CommandButtonTest
    : public ToolbarButtonTest,
      public ::testing::WithParamInterface<std::tuple<const char*, ModifierCase>> {};

// The queued Cancel answers the Preferences dialog when it opens. When it does not open,
// ClearPendingAnswers drops the unused answer so it cannot reach a later dialog. Either way, the
// press costs one refresh and leaves the host's hand tool active.
TEST_P(CommandButtonTest, TwoOrTenOpenThePreferencesAnyOtherRunsTheCommand) {
  const char* file = std::get<0>(GetParam());
  const ModifierCase& c = std::get<1>(GetParam());
  ASSERT_EQ(LoadPlugIn(file).status, PlugInStatus::kLoaded);
  const std::string pdf = SettingsFolder() + "/sample.pdf";
  fixtures::WritePdf(fixtures::SampleDocument(), pdf);
  vw::OpenDocument(pdf);
  const int updates = vw::ToolbarUpdateCount();
  vw::SetModifierKeys(c.modifiers);
  platform::QueueDialogAnswer({DialogStep::Press(IDCANCEL)});
  // The button's name is "VELK:" followed by the Facts word for the plug-in file.
  PressButton(std::string("VELK:") + Facts(file).word);

  const std::vector<platform::DialogRun> runs = platform::DialogRuns();
  EXPECT_EQ(runs.size(), c.opensPrefs ? 1u : 0u) << "modifiers " << c.modifiers;
  if (!runs.empty()) {
    EXPECT_EQ(runs[0].shown.templateId, 1543u);
  }
  EXPECT_EQ(vw::ToolbarUpdateCount(), updates + 1);
  EXPECT_EQ(vw::impl::AcroView::GetActiveTool(), vw::HostHandTool());
  platform::ClearPendingAnswers();
}

// Only 2 and 10 open the Preferences dialog; 10 is 2 plus 8. 3, which is 2 plus 1, runs the
// command, as do 0, 1 and 8. Each of the six cases runs for both plug-ins.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandButtonTest,
    ::testing::Combine(::testing::Values("threadly32", "tabsmith32"),
                       ::testing::Values(ModifierCase{0, false}, ModifierCase{1, false},
                                         ModifierCase{2, true}, ModifierCase{3, false},
                                         ModifierCase{8, false}, ModifierCase{10, true})));

// ---- hearthway32's button group ----

class HomeButtonGroupTest : public ToolbarButtonTest {
 protected:
  void SwitchHearthwayButton(bool on) {
    // Hearthway's box is 1013, not Lassora's 1002.
    platform::QueueDialogAnswer({DialogStep::Check(1013, on), DialogStep::Press(IDOK)});
    ASSERT_TRUE(RunMenuItem("Edit/Ombra Prefs/Hearthway..."));
  }
  static std::vector<std::string> LastTwo() {
    const std::vector<std::string> names = ToolbarButtonNames();
    // With fewer than two names, the whole list is returned, so the comparison fails readably.
    if (names.size() < 2) return names;
    return {names[names.size() - 2], names.back()};
  }
};

// At load, the button comes first and the separator is the last entry.
TEST_F(HomeButtonGroupTest, ButtonAndSeparatorAtTheEnd) {
  ASSERT_EQ(LoadPlugIn("hearthway32").status, PlugInStatus::kLoaded);
  EXPECT_EQ(LastTwo(), (std::vector<std::string>{"VELK:hearthway", "VELK:hearthband"}));
  ToolButton button = vw::FindToolbarButton("VELK:hearthway");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(vw::CheckedToolButton(button, "test").helpText,
            "Returns to last Home Page encountered");
  EXPECT_TRUE(vw::CheckedToolButton(vw::FindToolbarButton("VELK:hearthband"), "test").separator);
}

// hostOnly drops the last two names, which relies on the group being last after the load. Once
// re-added, the order is reversed, with the separator before the button.
TEST_F(HomeButtonGroupTest, OffRemovesBothOnceOnPlacesSeparatorThenButton) {
  ASSERT_EQ(LoadPlugIn("hearthway32").status, PlugInStatus::kLoaded);
  const std::vector<std::string> hostOnly = [] {
    std::vector<std::string> names = ToolbarButtonNames();
    names.resize(names.size() - 2);
    return names;
  }();
  const int updates = vw::ToolbarUpdateCount();

  SwitchHearthwayButton(false);
  EXPECT_EQ(ToolbarButtonNames(), hostOnly);
  EXPECT_EQ(vw::ToolbarUpdateCount(), updates + 1);
  EXPECT_EQ(SettingValue("Hearthway 1.2", "button"), "0");

  SwitchHearthwayButton(false);  // off again: nothing changes, nothing refreshed
  EXPECT_EQ(ToolbarButtonNames(), hostOnly);
  EXPECT_EQ(vw::ToolbarUpdateCount(), updates + 1);

  SwitchHearthwayButton(true);
  EXPECT_EQ(LastTwo(), (std::vector<std::string>{"VELK:hearthband", "VELK:hearthway"}));
  EXPECT_EQ(vw::ToolbarUpdateCount(), updates + 2);
}

// One unit of room cannot hold the group, so neither part is made. The load still succeeds and
// shows no alert.
TEST_F(HomeButtonGroupTest, NoRoomForTheGroupMakesNothingAndStillLoads) {
  vw::SetToolbarRoom(1);  // a button, but not a button and a separator
  ASSERT_EQ(LoadPlugIn("hearthway32").status, PlugInStatus::kLoaded);
  EXPECT_EQ(IndexOf(ToolbarButtonNames(), "VELK:hearthway"), -1);
  EXPECT_EQ(IndexOf(ToolbarButtonNames(), "VELK:hearthband"), -1);
  EXPECT_TRUE(ShownLines().empty());

  // Switching off and on later makes the group, once there is room.
  vw::SetToolbarRoom(16);
  SwitchHearthwayButton(false);
  SwitchHearthwayButton(true);
  EXPECT_EQ(LastTwo(), (std::vector<std::string>{"VELK:hearthband", "VELK:hearthway"}));
}

TEST_F(HomeButtonGroupTest, StartingOffMakesTheGroupUnplaced) {
  WriteSettingsFile("[Hearthway 1.2]\nbutton=0\n");
  ASSERT_EQ(LoadPlugIn("hearthway32").status, PlugInStatus::kLoaded);
  EXPECT_EQ(IndexOf(ToolbarButtonNames(), "VELK:hearthway"), -1);
  SwitchHearthwayButton(true);
  EXPECT_EQ(LastTwo(), (std::vector<std::string>{"VELK:hearthband", "VELK:hearthway"}));
  EXPECT_EQ(CountOf(ToolbarButtonNames(), "VELK:hearthway"), 1);
}

struct HostMenusCase {
  const char* what;
  bool extensions;
  bool tools;
};

// The fixture sets which host menus exist before either plug-in loads.
class HomeMenuItemTest : public ViewerTest, public ::testing::WithParamInterface<HostMenusCase> {};

// When the host has no Extensions menu, one menu named Extensions with the title "Plug-ins" is
// added. It goes right after Tools when Tools exists and is otherwise last. Both plug-ins end up
// under Extensions/Ombra, and no menu references are left outstanding.
TEST_P(HomeMenuItemTest, MakesTheExtensionsMenuWhenTheHostHasNone) {
  const HostMenusCase& c = GetParam();
  vw::SetHostMenuPresent(vw::HostMenuPart::kExtensionsMenu, c.extensions);
  vw::SetHostMenuPresent(vw::HostMenuPart::kToolsMenu, c.tools);
  const int menusBefore = static_cast<int>(vw::TheMenubar()->menus.size());
  LoadPlugIns({"hearthway32", "lassora32"});  // the second finds the menu the first made
  EXPECT_EQ(MenuItemTitles("Extensions/Ombra"), (std::vector<std::string>{"Hearthway", "Lassora"}))
      << c.what;

  const std::vector<MenuRec*>& menus = vw::TheMenubar()->menus;
  // -1 stands for a menu not found.
  int extensions = -1, tools = -1;
  for (std::size_t i = 0; i < menus.size(); ++i) {
    if (menus[i]->name == "Extensions") extensions = static_cast<int>(i);
    if (menus[i]->name == "Tools") tools = static_cast<int>(i);
  }
  ASSERT_GE(extensions, 0) << c.what;
  if (c.extensions) {
    EXPECT_EQ(static_cast<int>(menus.size()), menusBefore) << c.what;
  } else {
    EXPECT_EQ(static_cast<int>(menus.size()), menusBefore + 1) << c.what;
    EXPECT_EQ(menus[extensions]->title, "Plug-ins") << c.what;
    EXPECT_EQ(extensions, c.tools ? tools + 1 : static_cast<int>(menus.size()) - 1) << c.what;
  }
  EXPECT_EQ(CurrentHostBalance().menuReferences, 0);
}

INSTANTIATE_TEST_SUITE_P(Table, HomeMenuItemTest,
                         ::testing::Values(HostMenusCase{"host's Extensions", true, true},
                                           HostMenusCase{"Tools only", false, true},
                                           HostMenusCase{"neither", false, false}));

}  // namespace
}  // namespace ombra::test
