// Test support: a GoogleTest fixture that runs the viewer in-process, and
// helpers that drive it as a user or a session script would.
//
//   class MyTest : public ombra::test::ViewerTest {};
//
//   TEST_F(MyTest, ItemsInLoadOrder) {
//     LoadPlugIns({"glintlist32", "scribbet32"});    // build/plugins/<name>.api
//     EXPECT_EQ(MenuItemTitles("Extensions/Ombra"),
//               (std::vector<std::string>{"Glintlist", "Scribbet"}));
//     EXPECT_TRUE(RunMenuItem("Ombra Prefs/..."));     // see RunMenuItem
//     EXPECT_NE(ReadSettingsFile().find("[Glintlist 1.2]"), std::string::npos);
//   }
//
// Each test starts from a fresh viewer (ResetViewer) and a fresh platform
// (platform::ResetForTest) with its own empty temporary settings folder;
// host settings (viewer/core/host_settings.h) are at their defaults and may
// be changed before LoadPlugIns. At the end of the test the plug-ins are
// unloaded (their unload procedures run, no quit notification) and the
// folder is removed.
//
// Build a test with ombra_add_viewer_test (tests/support/CMakeLists.txt):
// it links this library and gtest_main and builds the plug-ins first.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "viewer/core/plugin_loader.h"

namespace ombra::test {

// The build's plug-in folder and the path of one deliverable there
// ("glintlist32" -> ".../plugins/glintlist32.api").
std::string PlugInFolder();
std::string PlugInPath(const std::string& name);

// The names of the eleven deliverables in file-name order (load order).
const std::vector<std::string>& AllDeliverables();

// Runs a menu item by its path of titles ("Extensions/Ombra/Glintlist", see
// viewer/ui/menus.h), as a user picks it: false (with the reason in *why)
// when the item is missing, holds a submenu, is disabled, or its execute
// procedure failed with an error the plug-in left unhandled.
bool RunMenuItem(const std::string& path, std::string* why = nullptr);

// The item's enabled and marked states (the item must exist).
bool MenuItemEnabled(const std::string& path);
bool MenuItemMarked(const std::string& path);

// The titles / names of the items of a menu reached by a path of titles
// ("Extensions/Ombra"; a single part names a menu of the menubar). Empty
// when the path leads to no menu.
std::vector<std::string> MenuItemTitles(const std::string& menuPath);
std::vector<std::string> MenuItemNames(const std::string& menuPath);

// Presses a toolbar button by name as a user does (false when it is not on
// the toolbar, is disabled or failed).
bool PressButton(const std::string& name, std::string* why = nullptr);

// The names of the toolbar's entries in order (separators included).
std::vector<std::string> ToolbarButtonNames();

// Alerts, notes and reported failures shown since the test started, each as
// one line (viewer/ui/alerts.h FormatShown), and their texts only.
std::vector<std::string> ShownLines();
std::vector<std::string> ShownTexts();

// What the plug-ins' settings file holds ("" when it does not exist), and a
// way to give it a content before the plug-ins load.
std::string SettingsFilePath();
std::string ReadSettingsFile();
void WriteSettingsFile(const std::string& text);

// A session script run in-process: what it printed, what it reported as
// errors and its exit status. With quitAtEnd false the plug-ins stay loaded
// after the script (to look at the viewer afterwards).
struct SessionRun {
  int status = 0;
  std::string out;
  std::string err;
};
SessionRun RunSession(const std::string& script, bool quitAtEnd = false,
                      const std::string& scriptName = "test.session");

// Host memory blocks, paths, menu references and page uses (pages acquired
// and not released, over every open document) still held (each should be 0
// after a plug-in's procedure finished).
struct HostBalance {
  std::size_t blocks = 0;
  std::size_t paths = 0;
  int menuReferences = 0;
  int pages = 0;
  friend bool operator==(const HostBalance&, const HostBalance&) = default;
};
HostBalance CurrentHostBalance();
std::ostream& operator<<(std::ostream& out, const HostBalance& balance);

class ViewerTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The temporary settings folder of this test.
  const std::string& SettingsFolder() const { return settingsFolder_; }

  // Loads deliverables by name in the order given; answers their records.
  std::vector<viewer::PlugInInfo> LoadPlugIns(std::initializer_list<std::string> names);
  viewer::PlugInInfo LoadPlugIn(const std::string& name);
  // Every .api of the build's plug-in folder, in file-name order.
  int LoadAllPlugIns();

 private:
  std::string settingsFolder_;
};

}  // namespace ombra::test
