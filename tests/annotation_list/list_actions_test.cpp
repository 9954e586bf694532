// The list window's actions in the viewer: Delete, Time Stamp, go to and
// Properties, with the progress monitor's thresholds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/modeless.h"
#include "platform/window.h"
#include "tests/annotation_list/list_test_support.h"

namespace ombra::test {
namespace {

// Lets these tests share ListTest's Load, Run and output helpers.
class ListActionsTest : public ListTest {};

// The sample with, on page 1, a note with /Open true (index 2), one with
// /Open false (3) and an ink mark (4); on page 2 a note without /Open (0),
// an ink mark (1) and a link (2). The sample's own note has /Open false.
// Rows: 0 note, 1 link, 2 open note, 3 closed note, 4 ink mark, 5 note
// without /Open, 6 ink mark, 7 link, 8 web link.
std::string DeleteFixture(const std::string& sample) {
  // Pins the host clock, opens the sample, adds six annotations on pages 1 and 2, sets /Open on
  // the two new page-1 notes by the indices their adds gave, then opens the list window from the
  // menu.
  return "host clock \"2001-03-09 08:05:00\"\n"
         "open " + sample + "\n"
         "annot add 1 Text 10 100 30 80\n"
         "annot set 1 2 Open true\n"
         "annot add 1 Text 40 100 60 80\n"
         "annot set 1 3 Open false\n"
         "annot add 1 VELK_scribbet 70 100 90 80\n"
         "annot add 2 Text 10 100 30 80\n"
         "annot add 2 VELK_scribbet 40 100 60 80\n"
         "annot add 2 Link 70 100 90 80\n"
         "menu Extensions/Ombra/Glintlist\n";
}

// One Delete scenario: the extra script lines and row clicks, then the annotations, selection and
// alert count expected afterwards.
struct DeleteCase {
  const char* name;
  const char* before;     // script lines after the fixture
  const char* selection;  // window steps selecting rows
  const char* left;       // the annotations left, "page:index subtype" a line
  const char* selected;   // the list's selection afterwards
  int alerts;             // open-note alerts shown
};

TEST_F(ListActionsTest, DeleteRemovesExactlyTheDeletableSelectedAnnotations) {
  // A note with /Open false is deleted. One with /Open true stays and raises the alert once, and
  // one without /Open stays silently. In the last case the removal under notification-error 5
  // leaves row 7 stale: Delete skips it and still removes row 8 (3:0).
  const std::vector<DeleteCase> cases = {
      {"rows 3, 4, 7", "", "click 1009 3; click 1009 4 ctrl; click 1009 7 ctrl",
       "1:0 Text\n1:1 Link\n1:2 Text\n2:0 Text\n2:1 VELK_scribbet\n3:0 Link\n", "sel [2]", 0},
      {"row 0: the next is selected", "", "click 1009 0",
       "1:0 Link\n1:1 Text\n1:2 Text\n1:3 VELK_scribbet\n2:0 Text\n2:1 VELK_scribbet\n2:2 Link\n3:0 Link\n",
       "sel [0]", 0},
      {"open note: alert once, stays", "", "click 1009 2",
       "1:0 Text\n1:1 Link\n1:2 Text\n1:3 Text\n1:4 VELK_scribbet\n2:0 Text\n2:1 VELK_scribbet\n2:2 Link\n"
       "3:0 Link\n",
       "sel [1]", 1},
      {"note without /Open: silent, stays", "", "click 1009 5",
       "1:0 Text\n1:1 Link\n1:2 Text\n1:3 Text\n1:4 VELK_scribbet\n2:0 Text\n2:1 VELK_scribbet\n2:2 Link\n"
       "3:0 Link\n",
       "sel [4]", 0},
      {"closed note, ink mark, link", "", "click 1009 3; click 1009 6 ctrl; click 1009 8 ctrl",
       "1:0 Text\n1:1 Link\n1:2 Text\n1:3 VELK_scribbet\n2:0 Text\n2:1 Link\n", "sel [2]", 0},
      {"a stale row is skipped",
       "host notification-error 5\nannot remove 2 2\nhost notification-error 0\n",
       "click 1009 7; click 1009 8 ctrl",
       "1:0 Text\n1:1 Link\n1:2 Text\n1:3 Text\n1:4 VELK_scribbet\n2:0 Text\n2:1 VELK_scribbet\n", "sel [6]", 0},
  };
  Load();
  const std::string sample = Sample();
  // Load runs once, and each case opens the sample afresh and closes both document and window, so
  // no case sees another's deletions.
  for (const DeleteCase& c : cases) {
    SCOPED_TRACE(c.name);
    // 1008 is the Delete button. Its dumps come after the press, so they show the result.
    const std::string out = Run(DeleteFixture(sample) + c.before + "window \"Glint Window 1.2\" " + c.selection +
                                "; press 1008\ndump annotations\ndump window \"Glint Window 1.2\"\nclose\n"
                                "window \"Glint Window 1.2\" close\n");
    std::string left;
    std::istringstream lines(Annotations(out));
    // Dates are cut from each line, so only page:index and subtype are compared.
    for (std::string line; std::getline(lines, line);) left += line.substr(0, line.find(" date=")) + "\n";
    EXPECT_EQ(left, c.left);
    // Only the selection part of the list state is checked.
    EXPECT_NE(ListState(out).find(c.selected), std::string::npos) << ListState(out);
    EXPECT_EQ(Count(out, "delete notes that are open"), c.alerts);
    // No case may log a host failure.
    EXPECT_EQ(Count(out, "failure"), 0) << out;
  }
}

struct ProgressCase {
  const char* name;
  int squares;
  const char* press;
  const char* expected;  // the runs after the pass that filled the list
};

// At 251 rows the progress monitor runs and at 250 it does not, for both Delete (1008) and Time
// Stamp (1014).
TEST_F(ListActionsTest, DeleteAndTimeStampRunTheMonitorAbove250Rows) {
  const std::vector<ProgressCase> cases = {
      {"delete 251", 251, "press 1006; press 1008", "begin; duration 251; values 0 (1 update); end\n"
       "begin; duration 251; values 0 0 1 2"},
      {"delete 250", 250, "press 1006; press 1008", "progress: none\n"},
      {"time stamp 251", 251, "press 1006; press 1014", "begin; duration 251; values 0 (1 update); end\n"
       "begin; duration 251; values 0 0 1 2"},
      {"time stamp 250", 250, "press 1006; press 1014", "progress: none\n"},
  };
  Load();
  for (const ProgressCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string out = Run("host clock \"2001-03-09 08:05:00\"\nopen " + Squares(c.squares) +
                                "\nmenu Extensions/Ombra/Glintlist\ndump progress\nwindow \"Glint Window 1.2\" " +
                                c.press + "\ndump progress\nclose\nwindow \"Glint Window 1.2\" close\n");
    const std::string runs = OutputOf(out, "dump progress");
    // rfind at position 0 checks that the recorded runs begin with the expected text.
    EXPECT_EQ(runs.rfind(c.expected, 0), 0u) << runs;
    if (c.squares > 250) {
      // The last run ends with value n-1 after n+1 updates. For 251 rows that is "250 (252
      // updates); end".
      const std::string last = std::to_string(c.squares - 1) + " (" + std::to_string(c.squares + 1) + " updates); end";
      EXPECT_NE(runs.find(last), std::string::npos) << runs;
    }
  }
}

// The first clock is in force when the document opens, and the second when Time Stamp runs. Rows 0
// and 2 (1:0 and 3:0) take the second clock, while 1:1 keeps the first.
TEST_F(ListActionsTest, TimeStampDatesTheSelectedRowsAndKeepsThemSelected) {
  Load();
  const std::string out = Run("host clock \"1997-09-17 17:30:05\"\nopen " + Sample() +
                              "\nmenu Extensions/Ombra/Glintlist\nhost clock \"2001-03-09 08:05:00\"\n"
                              "window \"Glint Window 1.2\" click 1009 0; click 1009 2 ctrl; press 1014\n"
                              "dump annotations\ndump window \"Glint Window 1.2\"\n");
  EXPECT_EQ(Annotations(out),
            "1:0 Text date=2001-03-09 08:05:00\n"
            "1:1 Link date=1997-09-17 17:30:05\n"
            "3:0 Link date=2001-03-09 08:05:00\n");
  // Both stamped rows stay selected after the action.
  EXPECT_NE(ListState(out).find("sel [0,2]"), std::string::npos) << ListState(out);
  // The refreshed row text carries the new stamp in the list's date format.
  EXPECT_NE(out.find("\"Note\\t1\\tAnna\\t03/09/01, 08:05:00 AM\""), std::string::npos);
}

// Row 2's annotation is removed while notifications fail, so the double-click meets a stale row.
// The host's message is shown and no failure is logged. The view still turns to page 3, the list
// keeps its three rows and selection, and no path handle is left held.
TEST_F(ListActionsTest, GoToAStaleRowShowsTheHostErrorAndKeepsThePageTurn) {
  Load();
  const std::string out = Run("open " + Sample() +
                              "\nmenu Extensions/Ombra/Glintlist\nhost notification-error 5\nannot remove 3 0\n"
                              "host notification-error 0\nwindow \"Glint Window 1.2\" dblclick 1009 2\n"
                              "dump view\ndump selection\ndump window \"Glint Window 1.2\"\n");
  const std::string shown = OutputOf(out, "window \"Glint Window 1.2\" dblclick");
  EXPECT_NE(shown.find("  message \""), std::string::npos) << shown;
  EXPECT_EQ(Count(out, "failure"), 0) << out;
  EXPECT_NE(OutputOf(out, "dump view").find("page 3 of 3"), std::string::npos);
  EXPECT_NE(ListState(out).find("items 3 sel [2] data [0,1,131072]"), std::string::npos) << ListState(out);
  EXPECT_EQ(CurrentHostBalance().paths, 0u);
}

// The list's double-click notification, as the list box sends it.
void DoubleClickList() {
  // Finds the list window by title and sends the notification straight to it, so it arrives with
  // whatever selection the list has, here none.
  for (HWND window : platform::TopLevelWindows()) {
    char title[64] = "";
    GetWindowText(window, title, sizeof title);
    if (std::string(title) != "Glint Window 1.2") continue;
    // WPARAM packs the list's control id 1009 with LBN_DBLCLK, and LPARAM is the list box's own
    // handle.
    SendMessage(window, WM_COMMAND, MAKEWPARAM(1009, LBN_DBLCLK), reinterpret_cast<LPARAM>(GetDlgItem(window, 1009)));
    return;
  }
  ADD_FAILURE() << "no list window";
}

// After the ctrl-click nothing is selected, as the ASSERT checks. The double-click then falls back
// to row 0, turning the view from page 3 to page 1 and selecting that Text annotation.
TEST_F(ListActionsTest, ADoubleClickWithNothingSelectedGoesToRow0) {
  Load();
  const std::string before = Run("open " + Sample() + "\nmenu Extensions/Ombra/Glintlist\npage 3\n"
                                 "window \"Glint Window 1.2\" click 1009 0 ctrl\ndump window \"Glint Window 1.2\"\n");
  ASSERT_EQ(ListState(before), "items 3 sel [] data [0,1,131072]");
  DoubleClickList();
  const std::string out = Run("dump view\ndump selection\nclose\n");
  EXPECT_NE(OutputOf(out, "dump view").find("page 1 of 3"), std::string::npos) << out;
  EXPECT_NE(OutputOf(out, "dump selection").find("page: 1, index: 0, subtype: Text"), std::string::npos) << out;
  // With no rows left nothing happens.
  DoubleClickList();
  // The second double-click, after the document is closed, shows no lines.
  EXPECT_EQ(ShownLines().size(), 0u);
}

// Properties (1007) on row 1 selects the Link annotation 1:1 in the view. It then updates the
// status lines to "Item 2 of 3" and "Page item number: 2", one-based from the zero-based row and
// index.
TEST_F(ListActionsTest, PropertiesGoesToTheRowAndRefreshesTheStatus) {
  Load();
  const std::string out = Run("open " + Sample() +
                              "\nmenu Extensions/Ombra/Glintlist\nwindow \"Glint Window 1.2\" click 1009 1; press 1007\n"
                              "dump selection\ndump window \"Glint Window 1.2\"\n");
  EXPECT_NE(out.find("properties of the Link annotation 1 on page 1"), std::string::npos) << out;
  EXPECT_NE(OutputOf(out, "dump selection").find("page: 1, index: 1, subtype: Link"), std::string::npos);
  EXPECT_NE(out.find("1016 static \"Item 2 of 3\""), std::string::npos);
  EXPECT_NE(out.find("1015 static \"Page item number: 2\""), std::string::npos);
}

}  // namespace
}  // namespace ombra::test
