// A fixture for glintlist32 in the viewer: the plug-in loaded over a
// prepared settings section, documents written into the test's folder,
// scripts run in-process, the list window read back from `dump window`
// (status texts, list box state, row texts drawn), and the output of a
// script cut into the parts a test looks at.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tests/fixtures/pdf_fixtures.h"
#include "tests/support/viewer_test.h"

namespace ombra::test {

inline constexpr char kListTitle[] = "\"Glint Window 1.2\"";

// What one `dump window` showed of the list window.
struct ListWindowView {
  std::string place;      // "(100,100 482x204)"
  std::string status1;    // field 1016
  std::string status2;    // field 1015
  int items = -1;
  int top = -1;
  std::string selected;   // "[0]", "[2,3,9]"
  std::string data;       // "[0,1,131072]"
  std::vector<std::string> rowTexts;  // texts drawn on list box 1009, as printed (TAB as \t)
  std::vector<std::string> drawn;     // every drawing line
  std::vector<std::string> textsGiven;
};

ListWindowView ParseListWindow(const std::string& dump);

// A key of the section "Glintlist 1.2" as the settings file has it.
struct SettingLine {
  std::string key;
  std::string value;
};

// A case of a navigation table: the steps on a freshly opened list, then
// the selection and the two status texts.
struct NavigationCase {
  std::string name;
  std::string steps;
  std::string selected;
  std::string status1;
  std::string status2;
};

// The navigation table of a list of `rows` rows (at least 10) whose first
// ten rows are the first ten items of their page and whose last row is item
// `lastPageItem` of its page: clicks, First, Previous, Next and Last (on
// their own, at the ends, after two rows and with nothing selected), Ctrl-
// and Shift-clicks, Select All and the keyboard on the buttons.
std::vector<NavigationCase> NavigationCases(int rows, int lastPageItem);

class ListTest : public ViewerTest {
 protected:
  // A fresh viewer for the next case of a table (as between two tests).
  void ResetViewerForCase() {
    TearDown();
    SetUp();
  }
  // Writes the settings lines (if any) and loads glintlist32.
  void Load(const std::vector<SettingLine>& settings = {});
  // A path in the test's folder.
  std::string PathOf(const std::string& name) const;
  // A fixture written into the test's folder; answers its quoted path.
  std::string Write(const fixtures::DocSpec& spec, const std::string& name);
  // A copy of the sample document, and a one-page document of `count`
  // squares, in the test's folder; answer their paths.
  std::string Sample();
  std::string Squares(int count);
  // Runs a script that must succeed and answers what it printed.
  std::string Run(const std::string& script);
  // The scripted user's steps on the list window; answers what it printed.
  std::string Act(const std::string& steps);
  // The list window now (it must be open).
  ListWindowView Window();
  // Runs each case on a fresh viewer: `open` opens the list, then the
  // steps run and the window is checked.
  void ExpectNavigation(const std::vector<NavigationCase>& cases, const std::function<void()>& open);
  // One key of the section in the settings file ("" when absent).
  std::string SavedKey(const std::string& key);
};

// A document with the given number of notes on each page (titled "Note
// P.I", dated 1997-03-05 14:07:09).
fixtures::DocSpec NotesPerPage(const std::vector<int>& counts);

// The output of the last command of `out` whose line starts with `command`
// (up to the next command).
std::string OutputOf(const std::string& out, const std::string& command);

// The item data and selection of the list box as `dump window` prints them:
// "items 3 top 0 sel [1] data [0,1,131072]" without the top.
std::string ListState(const std::string& out);

// The annotation lines of the last `dump annotations`, each as
// "PAGE:INDEX SUBTYPE date=..." ("1:0 Text date=1997-03-05 14:07:09").
std::string Annotations(const std::string& out);

// How often `text` occurs in `out`.
int Count(const std::string& out, const std::string& text);

}  // namespace ombra::test
