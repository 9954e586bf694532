/*
 * Test-side access to the in-process viewer. It finds menu items and toolbar buttons by name and
 * runs them, collects shown alerts, reads and writes the settings file, runs session scripts on
 * string streams and counts outstanding host resources. ViewerTest::SetUp resets viewer and
 * platform state and gives each test a new temporary settings folder, which TearDown deletes.
 * Plug-ins are loaded and settings written only after SetUp has set that folder.
 */
#include "tests/support/viewer_test.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/setup.h"
#include "tests/support/files_and_programs.h"
#include "viewer/core/host_memory.h"
#include "viewer/core/paths.h"
#include "viewer/core/viewer_state.h"
#include "viewer/doc/documents.h"
#include "viewer/session/script_runner.h"
#include "viewer/session/settings_file.h"
#include "viewer/ui/alerts.h"
#include "viewer/ui/menus.h"
#include "viewer/ui/toolbar.h"

#ifndef OMBRA_PLUGIN_DIR
#error "OMBRA_PLUGIN_DIR must name the build's plug-in folder"
#endif

namespace ombra::test {

namespace fs = std::filesystem;

std::string PlugInFolder() { return OMBRA_PLUGIN_DIR; }

// For example, "hearthset32" gives OMBRA_PLUGIN_DIR/hearthset32.api.
std::string PlugInPath(const std::string& name) {
  return (fs::path(PlugInFolder()) / (name + ".api")).string();
}

// The list of eleven names is built once, on the first call.
const std::vector<std::string>& AllDeliverables() {
  static const std::vector<std::string> names = {
      "citelet32", "clipress32", "foldnook32", "glintlist32", "hearthset32", "hearthway32",
      "lassora32", "scribbet32", "tabsmith32", "threadly32", "wirelamp32"};
  return names;
}

namespace {

// The menu a path of titles leads to: the first part names a menu of the
// menubar, every further part an item holding a submenu.
Menu MenuAt(const std::string& menuPath) {
  // A path without a slash is matched against the menubar's menus by title or by name. A longer
  // path such as "Extensions/Ombra" is looked up as an item and gives that item's submenu, or
  // nullptr when there is none.
  const auto slash = menuPath.find('/');
  if (slash == std::string::npos) {
    for (MenuRec* menu : viewer::TheMenubar()->menus) {
      if (menu->title == menuPath || menu->name == menuPath) return menu;
    }
    return nullptr;
  }
  MenuItem item = viewer::FindMenuItemByPath(menuPath);
  return item == nullptr ? nullptr : item->submenu;
}

// Reasons are optional: callers that pass no string get only the boolean.
void Say(std::string* why, const std::string& text) {
  if (why != nullptr) *why = text;
}

}  // namespace

// Checks in order that the item exists, holds no submenu and is enabled, and only then executes
// it. The first check that fails gives its reason; a missing item reports the text
// FindMenuItemByPath left in where.
bool RunMenuItem(const std::string& path, std::string* why) {
  std::string where;
  MenuItem item = viewer::FindMenuItemByPath(path, &where);
  if (item == nullptr) {
    Say(why, where);
    return false;
  }
  if (item->submenu != nullptr) {
    Say(why, "the item holds a submenu");
    return false;
  }
  if (!viewer::IsMenuItemEnabled(item)) {
    Say(why, "the item is disabled");
    return false;
  }
  if (!viewer::ExecuteMenuItem(item)) {
    Say(why, "the execute procedure failed");
    return false;
  }
  return true;
}

bool MenuItemEnabled(const std::string& path) {
  MenuItem item = viewer::FindMenuItemByPath(path);
  // A missing item is recorded as a nonfatal failure and still returns false, so the test goes on.
  EXPECT_NE(item, nullptr) << "no menu item " << path;
  return item != nullptr && viewer::IsMenuItemEnabled(item);
}

bool MenuItemMarked(const std::string& path) {
  MenuItem item = viewer::FindMenuItemByPath(path);
  EXPECT_NE(item, nullptr) << "no menu item " << path;
  return item != nullptr && viewer::IsMenuItemMarked(item);
}

std::vector<std::string> MenuItemTitles(const std::string& menuPath) {
  std::vector<std::string> titles;
  // An unknown menu path gives an empty list.
  if (Menu menu = MenuAt(menuPath)) {
    for (MenuItemRec* item : menu->items) titles.push_back(item->title);
  }
  return titles;
}

std::vector<std::string> MenuItemNames(const std::string& menuPath) {
  std::vector<std::string> names;
  if (Menu menu = MenuAt(menuPath)) {
    for (MenuItemRec* item : menu->items) names.push_back(item->name);
  }
  return names;
}

// Follows the same order of checks as RunMenuItem, applied to a toolbar button found by name.
bool PressButton(const std::string& name, std::string* why) {
  ToolButton button = viewer::FindToolbarButton(name);
  if (button == nullptr) {
    Say(why, "no button " + name + " on the toolbar");
    return false;
  }
  if (!viewer::IsToolButtonEnabled(button)) {
    Say(why, "the button is disabled");
    return false;
  }
  if (!viewer::ExecuteToolButton(button)) {
    Say(why, "the execute procedure failed");
    return false;
  }
  return true;
}

std::vector<std::string> ToolbarButtonNames() {
  std::vector<std::string> names;
  for (ToolButtonRec* button : viewer::TheToolbar()->buttons) {
    names.push_back(viewer::ToolButtonName(button));
  }
  return names;
}

// Each alert is run through FormatShown, where ShownTexts below keeps only the alert's raw text.
std::vector<std::string> ShownLines() {
  std::vector<std::string> lines;
  for (const auto& record : viewer::ShownAlerts()) lines.push_back(viewer::FormatShown(record));
  return lines;
}

std::vector<std::string> ShownTexts() {
  std::vector<std::string> texts;
  for (const auto& record : viewer::ShownAlerts()) texts.push_back(record.text);
  return texts;
}

std::string SettingsFilePath() { return viewer::SettingsFilePath(); }

std::string ReadSettingsFile() { return ReadFileBytes(SettingsFilePath()); }

// Makes the parent folder so the file can be written before the viewer has made anything there.
// Any old content is truncated away.
void WriteSettingsFile(const std::string& text) {
  const fs::path path = SettingsFilePath();
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  // A failed ASSERT here ends only this function; the calling test goes on.
  ASSERT_TRUE(out.good()) << "cannot write " << path;
}

// The script is fed from a string stream, and standard output and error output are captured
// separately, with the status that RunScript returns.
SessionRun RunSession(const std::string& script, bool quitAtEnd, const std::string& scriptName) {
  std::istringstream in(script);
  std::ostringstream out;
  std::ostringstream err;
  SessionRun run;
  viewer::ScriptOptions options;
  options.quitAtEnd = quitAtEnd;
  run.status = viewer::RunScript(in, scriptName, out, err, options);
  run.out = out.str();
  run.err = err.str();
  return run;
}

HostBalance CurrentHostBalance() {
  return HostBalance{viewer::OutstandingBlockCount(), viewer::OutstandingPathCount(),
                     viewer::OutstandingMenuReferences(), viewer::OutstandingPageUses()};
}

std::ostream& operator<<(std::ostream& out, const HostBalance& balance) {
  return out << "{blocks " << balance.blocks << ", paths " << balance.paths
             << ", menu references " << balance.menuReferences << ", pages " << balance.pages
             << '}';
}

// Viewer and platform are reset before the folder is made, so no state from the previous test
// reaches the new folder.
void ViewerTest::SetUp() {
  viewer::ResetViewer();
  platform::ResetForTest();
  const char* tmp = std::getenv("TMPDIR");
  // TMPDIR is used when it is set and not empty, otherwise /tmp. mkdtemp replaces the XXXXXX in
  // place and creates the folder.
  std::string pattern = (fs::path(tmp && *tmp ? tmp : "/tmp") / "ombra-test-XXXXXX").string();
  // When mkdtemp fails, the ASSERT returns before settingsFolder_ and the platform's settings
  // folder are set.
  ASSERT_NE(mkdtemp(pattern.data()), nullptr) << "cannot make a temporary settings folder";
  settingsFolder_ = pattern;
  platform::SetSettingsFolder(settingsFolder_);
}

// Tests may call TearDown and then SetUp to start over within one test. Removal errors are
// ignored.
void ViewerTest::TearDown() {
  viewer::ResetViewer();
  platform::ResetForTest();
  if (!settingsFolder_.empty()) {
    std::error_code error;
    fs::remove_all(settingsFolder_, error);
  }
}

// Plug-ins load in the order given, and their infos come back in that same order.
std::vector<viewer::PlugInInfo> ViewerTest::LoadPlugIns(std::initializer_list<std::string> names) {
  std::vector<viewer::PlugInInfo> loaded;
  for (const std::string& name : names) loaded.push_back(LoadPlugIn(name));
  return loaded;
}

viewer::PlugInInfo ViewerTest::LoadPlugIn(const std::string& name) {
  const std::string path = PlugInPath(name);
  // A missing file is only a nonfatal failure; the path still goes to viewer::LoadPlugIn, whose
  // returned info the caller checks.
  EXPECT_TRUE(fs::exists(path)) << "no plug-in " << path << " (is it built?)";
  return viewer::LoadPlugIn(path);
}

int ViewerTest::LoadAllPlugIns() { return viewer::LoadPlugInFolder(PlugInFolder()); }

}  // namespace ombra::test
