// The host's menus and toolbar as plug-ins use them.
#include <gtest/gtest.h>

#include "frame/host/host_api.h"
#include "tests/support/viewer_test.h"
#include "tests/viewer_core/bound_tables.h"
#include "viewer/core/callbacks.h"
#include "viewer/core/host_error.h"
#include "viewer/core/host_settings.h"
#include "viewer/core/plugin_loader.h"
#include "viewer/ui/menus.h"
#include "viewer/ui/toolbar.h"

namespace ombra {
namespace {

using Names = std::vector<std::string>;

// Each test gets a new test extension. Items, menus and callbacks made by the helpers are tied to
// it.
class MenusTest : public test::ViewerTest {
 protected:
  void SetUp() override {
    ViewerTest::SetUp();
    test::BindTablesForTest();
    extension_ = viewer::NewTestExtension("menus test");
  }
  // Item procedures are cast to the generic procedure type and wrapped as callbacks of the test
  // extension.
  Callback Wrap(ItemProc proc) {
    return Core::MakeCallback(extension_, reinterpret_cast<GenericProc>(proc));
  }
  // Only the title, name and submenu vary; the rest of NewMenuItem's arguments are zero or null.
  MenuItem NewItem(const char* title, const char* name, Menu submenu = nullptr) {
    return AcroView::NewMenuItem(title, name, submenu, 0, 0, 0, nullptr, extension_);
  }
  ExtensionId extension_ = 0;
};

TEST_F(MenusTest, TheHostHasTheMenusPlugInsLookFor) {
  Menubar bar = AcroView::GetMenubar();
  // Each menu is acquired and released at once, so the balance check at the end finds no reference
  // left open.
  for (const char* name : {"File", "Edit", "Tools", "Extensions", "AboutExtensions"}) {
    Menu menu = AcroView::AcquireMenuByName(bar, name);
    ASSERT_NE(menu, nullptr) << name;
    AcroView::ReleaseMenu(menu);
  }
  // Prefs is found by name from the menubar even though it lives in Edit, where its title is
  // "Preferences...".
  MenuItem prefs = AcroView::AcquireMenuItemByName(bar, "Prefs");
  ASSERT_NE(prefs, nullptr);
  Menu edit = AcroView::GetParentMenu(prefs);
  EXPECT_EQ(edit->name, "Edit");
  EXPECT_EQ(prefs->title, "Preferences...");
  AcroView::ReleaseMenuItem(prefs);
  EXPECT_EQ(test::MenuItemTitles("Help/About Plug-ins"), Names{});
  EXPECT_EQ(AcroView::AcquireMenuByName(bar, "NoSuchMenu"), nullptr);
  // A default HostBalance means every acquire in this test has been matched by a release.
  EXPECT_EQ(test::CurrentHostBalance(), test::HostBalance{});
}

TEST_F(MenusTest, HostMenusCanBeTakenAwayAndGivenBack) {
  Menubar bar = AcroView::GetMenubar();
  // Turning these settings off hides the menus and the item from lookups by name. Turning them
  // back on restores them in place: Extensions right after Tools, and Prefs last in Edit.
  viewer::ApplyHostSetting("extensions-menu", "0");
  viewer::ApplyHostSetting("prefs-item", "0");
  viewer::ApplyHostSetting("tools-menu", "0");
  EXPECT_EQ(AcroView::AcquireMenuByName(bar, "Extensions"), nullptr);
  EXPECT_EQ(AcroView::AcquireMenuByName(bar, "Tools"), nullptr);
  EXPECT_EQ(AcroView::AcquireMenuItemByName(bar, "Prefs"), nullptr);
  viewer::ApplyHostSetting("tools-menu", "1");
  viewer::ApplyHostSetting("extensions-menu", "1");
  viewer::ApplyHostSetting("prefs-item", "1");
  Menu tools = AcroView::AcquireMenuByName(bar, "Tools");
  Menu extensions = AcroView::AcquireMenuByName(bar, "Extensions");
  EXPECT_EQ(AcroView::GetMenubarIndex(bar, extensions), AcroView::GetMenubarIndex(bar, tools) + 1);
  AcroView::ReleaseMenu(tools);
  AcroView::ReleaseMenu(extensions);
  EXPECT_EQ(test::MenuItemNames("Edit").back(), "Prefs");
}

TEST_F(MenusTest, ItemPositionsZeroBasedAndPastTheEndAppends) {
  Menu menu = AcroView::NewMenu("Ombra", "VELK:OmbraMenu", extension_);
  MenuItem parent = NewItem("Ombra", "Ombra", menu);
  Menu extensions = AcroView::AcquireMenuByName(AcroView::GetMenubar(), "Extensions");
  // 9999 is past the end of Extensions, so the holder item goes last.
  AcroView::AddMenuItem(extensions, parent, 9999);

  // Positions are zero-based indexes into the current list. B at 0 gives [B]. D at count+1 = 2 is
  // past the end and appends, giving [B, D]. A at 0 gives [A, B, D], C at 2 gives [A, B, C, D],
  // and 9999 appends E.
  AcroView::AddMenuItem(menu, NewItem("B", "b"), 0);
  AcroView::AddMenuItem(menu, NewItem("D", "d"), AcroView::GetMenuItemCount(menu) + 1);
  AcroView::AddMenuItem(menu, NewItem("A", "a"), 0);
  AcroView::AddMenuItem(menu, NewItem("C", "c"), 2);
  AcroView::AddMenuItem(menu, NewItem("E", "e"), 9999);
  EXPECT_EQ(test::MenuItemTitles("Extensions/Ombra"), (Names{"A", "B", "C", "D", "E"}));
  EXPECT_EQ(AcroView::GetMenuItemCount(menu), 5);

  // Lookups by name search below the menubar into submenus, which is how both c and the new menu
  // are found.
  MenuItem c = AcroView::AcquireMenuItemByName(AcroView::GetMenubar(), "c");
  EXPECT_EQ(AcroView::GetMenuItemIndex(menu, c), 2);
  EXPECT_EQ(AcroView::GetParentMenu(c), menu);
  EXPECT_EQ(AcroView::AcquireMenuByName(AcroView::GetMenubar(), "VELK:OmbraMenu"), menu)
      << "found below the menubar";
  AcroView::ReleaseMenuItem(c);
  // The menu now holds two references, one from the lookup above and one from NewMenu. Both must
  // be released before the balance is even, and a third release throws.
  AcroView::ReleaseMenu(menu);
  AcroView::ReleaseMenu(menu);  // NewMenu's reference
  AcroView::ReleaseMenu(extensions);
  EXPECT_EQ(test::CurrentHostBalance(), test::HostBalance{});
  EXPECT_THROW(AcroView::ReleaseMenu(menu), viewer::HostError) << "released more than acquired";
}

TEST_F(MenusTest, BadPlacementsAreRefused) {
  Menu extensions = AcroView::AcquireMenuByName(AcroView::GetMenubar(), "Extensions");
  MenuItem item = NewItem("X", "x");
  AcroView::AddMenuItem(extensions, item, 0);
  // Each of these raises HostError: an item placed twice, a menu placed inside its own holder
  // item, a menu given to a second item, a pointer that is not a host menu, and a menu already on
  // the menubar.
  EXPECT_THROW(AcroView::AddMenuItem(extensions, item, 0), viewer::HostError) << "twice";
  Menu own = AcroView::NewMenu("Own", "own", extension_);
  MenuItem holder = NewItem("Own", "own", own);
  EXPECT_THROW(AcroView::AddMenuItem(own, holder, 0), viewer::HostError) << "a menu inside itself";
  EXPECT_THROW(NewItem("Again", "again", own), viewer::HostError) << "a submenu in two places";
  int junk = 0;
  EXPECT_THROW(AcroView::GetMenuItemCount(reinterpret_cast<Menu>(&junk)), viewer::HostError);
  EXPECT_THROW(AcroView::AddMenuToMenubar(AcroView::GetMenubar(), extensions, 0), viewer::HostError);
  AcroView::ReleaseMenu(own);
  AcroView::ReleaseMenu(extensions);
}

TEST_F(MenusTest, AMenuAddedToTheMenubarTakesItsPlace) {
  Menubar bar = AcroView::GetMenubar();
  Menu tools = AcroView::AcquireMenuByName(bar, "Tools");
  Menu added = AcroView::NewMenu("Plug-ins", "Extensions2", extension_);
  // The index is where the menu ends up, here right after Tools. 9999 appends, so the menu gets
  // the last index, size minus one.
  AcroView::AddMenuToMenubar(bar, added, AcroView::GetMenubarIndex(bar, tools) + 1);
  EXPECT_EQ(AcroView::GetMenubarIndex(bar, added), AcroView::GetMenubarIndex(bar, tools) + 1);
  Menu late = AcroView::NewMenu("Late", "Late", extension_);
  AcroView::AddMenuToMenubar(bar, late, 9999);
  EXPECT_EQ(AcroView::GetMenubarIndex(bar, late), static_cast<Int32>(bar->menus.size()) - 1);
  AcroView::ReleaseMenu(tools);
  AcroView::ReleaseMenu(added);
  AcroView::ReleaseMenu(late);
}

// These are shared by the item and button tests, which reset them before use.
int gExecuted = 0;
Bool16 gEnabled = 1;
// Adds the pointed-to weight, or 1 when there is no client data, so the count shows which data
// reached the procedure.
Bool16 Execute(void* data) {
  gExecuted += data ? *static_cast<int*>(data) : 1;
  return 1;
}
Bool16 Enabled(void*) { return gEnabled; }
Bool16 Marked(void*) { return 1; }
// Asking for the string of the null atom raises a host error inside the execute procedure.
Bool16 Failing(void*) {
  Core::StringFromAtom(kNullAtom);
  return 1;
}

TEST_F(MenusTest, ItemProceduresRunWithTheirClientData) {
  Menu extensions = AcroView::AcquireMenuByName(AcroView::GetMenubar(), "Extensions");
  MenuItem item = NewItem("Run", "run");
  int weight = 5;
  // The weight pointer is the execute procedure's client data, so one run must add exactly 5.
  AcroView::SetMenuItemExecuteProc(item, Wrap(&Execute), &weight);
  AcroView::SetMenuItemEnableProc(item, Wrap(&Enabled), nullptr);
  AcroView::SetMenuItemMarkProc(item, Wrap(&Marked), nullptr);
  AcroView::AddMenuItem(extensions, item, 9999);
  AcroView::ReleaseMenu(extensions);

  gExecuted = 0;
  gEnabled = 1;
  EXPECT_TRUE(test::RunMenuItem("Extensions/Run"));
  EXPECT_EQ(gExecuted, 5);
  EXPECT_TRUE(test::MenuItemMarked("Extensions/Run"));
  // A disabled item is refused with a reason, and its execute procedure does not run, so the count
  // stays at 5.
  gEnabled = 0;
  std::string why;
  EXPECT_FALSE(test::RunMenuItem("Extensions/Run", &why));
  EXPECT_EQ(why, "the item is disabled");
  EXPECT_EQ(gExecuted, 5);
  EXPECT_FALSE(test::RunMenuItem("Extensions/Nothing", &why));
  EXPECT_EQ(why, "no item \"Nothing\" in menu \"Extensions\"");

  // With the enable procedure cleared, the item can run, so the failing execute procedure is
  // reached. With no plug-in frame, the error is shown once, naming the procedure and the item.
  AcroView::SetMenuItemEnableProc(item, 0, nullptr);
  AcroView::SetMenuItemExecuteProc(item, Wrap(&Failing), nullptr);
  EXPECT_FALSE(test::RunMenuItem("Extensions/Run"));
  ASSERT_EQ(test::ShownTexts().size(), 1u);
  EXPECT_NE(test::ShownTexts()[0].find("the execute procedure of menu item \"Run\""), std::string::npos);
}

// Button tests reuse the same extension and Wrap helper.
class ToolbarTest : public MenusTest {};

TEST_F(ToolbarTest, HostButtonsAndNamedPlacement) {
  Toolbar bar = AcroView::GetToolbar();
  ToolButton end = AcroView::GetToolbarButtonByName(bar, Core::AtomFromString("endToolsGroup"));
  ASSERT_NE(end, nullptr);
  const Atom name = Core::AtomFromString("VELK:glintroll");
  ToolButton button = AcroView::NewToolbarButton(name, nullptr, 0, 0);
  // A new button is not found by name until it is added to the toolbar.
  EXPECT_EQ(AcroView::GetToolbarButtonByName(bar, name), nullptr) << "not on the toolbar yet";
  // With the flag 1, the button goes just before the named button, endToolsGroup. With 0 it goes
  // just after it, and 0 with no named button appends at the end.
  AcroView::AddToolbarButton(bar, button, 1, end);
  Names names = test::ToolbarButtonNames();
  auto at = std::find(names.begin(), names.end(), "VELK:glintroll");
  ASSERT_NE(at, names.end());
  EXPECT_EQ(*(at + 1), "endToolsGroup");
  EXPECT_EQ(AcroView::GetToolbarButtonName(button), name);
  EXPECT_EQ(AcroView::GetToolbarButtonByName(bar, name), button);

  ToolButton after = AcroView::NewToolbarButton(Core::AtomFromString("after"), nullptr, 0, 0);
  AcroView::AddToolbarButton(bar, after, 0, end);
  ToolButton last = AcroView::NewToolbarButton(Core::AtomFromString("last"), nullptr, 0, 1);
  AcroView::AddToolbarButton(bar, last, 0, nullptr);
  names = test::ToolbarButtonNames();
  at = std::find(names.begin(), names.end(), "endToolsGroup");
  EXPECT_EQ(*(at + 1), "after");
  EXPECT_EQ(names.back(), "last");
  EXPECT_THROW(AcroView::AddToolbarButton(bar, last, 0, nullptr), viewer::HostError) << "twice";

  // Removing takes the button off the toolbar but keeps its handle. A second remove does nothing,
  // and the same handle can be added again.
  AcroView::RemoveToolbarButton(button);
  EXPECT_EQ(AcroView::GetToolbarButtonByName(bar, name), nullptr);
  AcroView::RemoveToolbarButton(button);  // off the toolbar already: nothing
  AcroView::AddToolbarButton(bar, button, 1, end);
  EXPECT_EQ(AcroView::GetToolbarButtonByName(bar, name), button) << "the handle stays valid";
}

TEST_F(ToolbarTest, RoomCountsFreeSlots) {
  Toolbar bar = AcroView::GetToolbar();
  // With room set to 1, the (1, 0) request fits but (1, 1) does not. Adding one button uses up the
  // room and removing it frees the room again. With room 0, only the (0, 0) request passes.
  viewer::ApplyHostSetting("toolbar-room", "1");
  EXPECT_TRUE(AcroView::ToolbarHasRoom(bar, 1, 0));
  EXPECT_FALSE(AcroView::ToolbarHasRoom(bar, 1, 1));
  ToolButton button = AcroView::NewToolbarButton(Core::AtomFromString("b"), nullptr, 0, 0);
  AcroView::AddToolbarButton(bar, button, 0, nullptr);
  EXPECT_FALSE(AcroView::ToolbarHasRoom(bar, 1, 0));
  AcroView::RemoveToolbarButton(button);
  EXPECT_TRUE(AcroView::ToolbarHasRoom(bar, 1, 0));
  viewer::ApplyHostSetting("toolbar-room", "0");
  EXPECT_FALSE(AcroView::ToolbarHasRoom(bar, 1, 0));
  EXPECT_TRUE(AcroView::ToolbarHasRoom(bar, 0, 0));
  const int updates = viewer::ToolbarUpdateCount();
  // UpdateToolbar is observed only through the update counter, which rises by one per call.
  AcroView::UpdateToolbar(bar);
  EXPECT_EQ(viewer::ToolbarUpdateCount(), updates + 1);
}

// stopAfter is how many names Collect gathers before it answers false; RemoveWhileEnumerating
// ignores it.
struct EnumState {
  std::vector<std::string> seen;
  std::size_t stopAfter = 0;
};

Bool16 Collect(ToolButton button, void* data) {
  auto* state = static_cast<EnumState*>(data);
  state->seen.push_back(Core::StringFromAtom(AcroView::GetToolbarButtonName(button)));
  // With stopAfter 3, the answers after the first, second and third button are true, true and
  // false, so exactly three names are seen.
  return state->seen.size() < state->stopAfter;
}

Bool16 RemoveWhileEnumerating(ToolButton button, void* data) {
  auto* state = static_cast<EnumState*>(data);
  state->seen.push_back(Core::StringFromAtom(AcroView::GetToolbarButtonName(button)));
  // On the first button, Open, this removes Print, which is next in order. The enumeration never
  // reaches Print and sees one name fewer.
  if (state->seen.size() == 1) {
    AcroView::RemoveToolbarButton(AcroView::GetToolbarButtonByName(AcroView::GetToolbar(),
                                                                   Core::AtomFromString("Print")));
  }
  return 1;
}

TEST_F(ToolbarTest, EnumerationRunsInOrderUntilTheProcedureAnswersFalse) {
  Toolbar bar = AcroView::GetToolbar();
  // 1000 is more than the toolbar holds, so every button is visited, and the order must match the
  // toolbar's.
  EnumState all{{}, 1000};
  AcroView::EnumToolbarButtons(bar, Core::MakeCallback(extension_, reinterpret_cast<GenericProc>(&Collect)), &all);
  EXPECT_EQ(all.seen, test::ToolbarButtonNames());
  EnumState three{{}, 3};
  AcroView::EnumToolbarButtons(bar, Core::MakeCallback(extension_, reinterpret_cast<GenericProc>(&Collect)), &three);
  EXPECT_EQ(three.seen, (Names{"Open", "Print", "endFileGroup"}));

  EnumState removing;
  AcroView::EnumToolbarButtons(
      bar, Core::MakeCallback(extension_, reinterpret_cast<GenericProc>(&RemoveWhileEnumerating)), &removing);
  EXPECT_EQ(removing.seen.size(), all.seen.size() - 1) << "a button removed meanwhile is skipped";
  // A null callback is refused with HostError.
  EXPECT_THROW(AcroView::EnumToolbarButtons(bar, 0, nullptr), viewer::HostError);
}

TEST_F(ToolbarTest, ButtonProceduresAndHelpText) {
  Toolbar bar = AcroView::GetToolbar();
  ToolButton button = AcroView::NewToolbarButton(Core::AtomFromString("VELK:x"), nullptr, 0, 0);
  int weight = 3;
  AcroView::SetButtonExecuteProc(button, Wrap(&Execute), &weight);
  AcroView::SetButtonEnableProc(button, Wrap(&Enabled), nullptr);
  AcroView::SetButtonMarkProc(button, Wrap(&Marked), nullptr);
  AcroView::SetButtonHelpText(button, "Does x");
  std::string why;
  // Procedures and help text can be set before placement, but pressing needs the button on the
  // toolbar.
  EXPECT_FALSE(test::PressButton("VELK:x", &why)) << "not on the toolbar";
  AcroView::AddToolbarButton(bar, button, 0, nullptr);
  gExecuted = 0;
  gEnabled = 1;
  EXPECT_TRUE(test::PressButton("VELK:x"));
  EXPECT_EQ(gExecuted, 3);
  gEnabled = 0;
  EXPECT_FALSE(test::PressButton("VELK:x", &why));
  EXPECT_EQ(why, "the button is disabled");
  // The description line gives the name, the quoted help text, and the disabled and marked states.
  // The enable procedure now answers false and the mark procedure answers true.
  const std::string shown = viewer::DescribeToolbar();
  EXPECT_NE(shown.find("VELK:x \"Does x\" disabled marked"), std::string::npos) << shown;
}

}  // namespace
}  // namespace ombra
