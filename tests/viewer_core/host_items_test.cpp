// The host's own menu items and toolbar buttons as a user picks them in a
// session: each turns the page, zooms, takes the Hand, or prints its one
// line that this viewer does not do it.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/fixtures/pdf_fixtures.h"
#include "tests/support/viewer_test.h"
#include "viewer/ui/menus.h"
#include "viewer/ui/toolbar.h"

namespace ombra {
namespace {

// Each test gets a fresh three-page PDF in the settings folder. Run drives that file through a
// scripted session and cuts the transcript down to the command's own output and the view line.
class HostItemsTest : public test::ViewerTest {
 protected:
  void SetUp() override {
    ViewerTest::SetUp();
    pdf_ = SettingsFolder() + "/three.pdf";
    fixtures::WritePdf(fixtures::ManyPages(3), pdf_);
  }

  // Runs `command` on the three-page document shown at `page` and `zoom`
  // (none: no document open): what the command printed, then the view.
  std::string Run(const std::string& command, int page = 2, const std::string& zoom = "1") {
    // The script opens the file, moves to the page, sets the zoom, runs the command, then dumps
    // the view, so the view line shows the command's effect.
    std::string script = "open " + pdf_ + "\npage " + std::to_string(page) + "\nzoom " + zoom + "\n" +
                         command + "\ndump view\nclose\n";
    // Page 0 drops the open, page, zoom and dump steps. The command then runs with no document,
    // and Run returns only what it printed.
    if (page == 0) script = command + "\n";
    const test::SessionRun run = test::RunSession(script);
    EXPECT_EQ(run.status, 0) << run.err;
    // The session echoes each command after a "> " prompt. The command's output is the text from
    // that echo up to the next prompt, which is the echo of dump view.
    const std::string echo = "> " + command + "\n";
    const auto from = run.out.find(echo);
    // Returning the whole transcript behind a marker makes a command that was never echoed fail
    // with everything visible.
    if (from == std::string::npos) return "(not run) " + run.out;
    std::string said = run.out.substr(from + echo.size());
    said = said.substr(0, said.find("> "));
    // The dump line is cut before its aperture part. A result then reads as the printed line
    // followed by, for example, "view: page 2 of 3, zoom 1".
    const auto view = run.out.find("view: page ");
    if (view == std::string::npos) return said;
    const std::string line = run.out.substr(view, run.out.find('\n', view) - view);
    return said + line.substr(0, line.find(", aperture"));
  }

  std::string pdf_;
};

// Page 2 of 3 at zoom 1 before each command.
constexpr const char* kUnchanged = "view: page 2 of 3, zoom 1";

// An expected text that ends in a newline is only the printed line; the test appends the unchanged
// view to it. Any other expected text is the whole result, with nothing printed before the view.
struct Case {
  const char* command;
  const char* prints;  // the line printed, then the view
};

const Case kCases[] = {
    {"menu File/Open...", "Open: not done by this viewer\n"},
    {"button Open", "Open: not done by this viewer\n"},
    {"menu File/Close", "Close: not done by this viewer\n"},
    {"menu File/Print...", "Print: not done by this viewer\n"},
    {"button Print", "Print: not done by this viewer\n"},
    {"menu File/Exit", "Exit: not done by this viewer\n"},
    {"menu Edit/Undo", "Undo: not done by this viewer\n"},
    {"menu Edit/Copy", "Copy: not done by this viewer\n"},
    {"menu Edit/Select All", "Select All: not done by this viewer\n"},
    {"menu Edit/Preferences...", "Preferences: not done by this viewer\n"},
    {"menu View/First Page", "view: page 1 of 3, zoom 1"},
    {"button FirstPage", "view: page 1 of 3, zoom 1"},
    {"menu View/Previous Page", "view: page 1 of 3, zoom 1"},
    {"button PrevPage", "view: page 1 of 3, zoom 1"},
    {"menu View/Next Page", "view: page 3 of 3, zoom 1"},
    {"button NextPage", "view: page 3 of 3, zoom 1"},
    {"menu View/Last Page", "view: page 3 of 3, zoom 1"},
    {"button LastPage", "view: page 3 of 3, zoom 1"},
    {"menu Tools/Hand", kUnchanged},
    {"button Hand", kUnchanged},
    {"menu Tools/Zoom In", "view: page 2 of 3, zoom 2"},
    {"button ZoomIn", "view: page 2 of 3, zoom 2"},
    {"menu Tools/Select Text", "Select Text: not done by this viewer\n"},
    {"button Select", "Select Text: not done by this viewer\n"},
    {"menu Window/Cascade", "Cascade: not done by this viewer\n"},
    {"menu Window/Tile", "Tile: not done by this viewer\n"},
    {"menu Help/Acrobat Help...", "Acrobat Help: not done by this viewer\n"},
};

TEST_F(HostItemsTest, EachItemActsOrSaysItIsNotDone) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.command);
    std::string expected = c.prints;
    // "Copy: not done by this viewer\n" becomes that line followed by "view: page 2 of 3, zoom 1".
    // An item the viewer does not do must leave the page and zoom alone.
    if (expected.ends_with('\n')) expected += kUnchanged;
    EXPECT_EQ(Run(c.command), expected);
  }
}

// Every item and button of the host's own is in the table above.
TEST_F(HostItemsTest, TheTableHoldsEveryHostItemAndButton) {
  // Host items are spelled in the same "menu Menu/Item" and "button Name" forms Run sends. A host
  // item or button with no row in kCases therefore fails here.
  std::set<std::string> commands;
  for (const Case& c : kCases) commands.insert(c.command);
  for (MenuRec* menu : viewer::TheMenubar()->menus) {
    for (MenuItemRec* item : menu->items) {
      // Items that hold a submenu are not commands of their own, so they are skipped.
      if (item->submenu != nullptr) continue;
      const std::string command = "menu " + menu->title + "/" + item->title;
      EXPECT_TRUE(commands.contains(command)) << command;
    }
  }
  for (ToolButtonRec* button : viewer::TheToolbar()->buttons) {
    // Separators carry no command.
    if (button->separator) continue;
    const std::string command = "button " + viewer::ToolButtonName(button);
    EXPECT_TRUE(commands.contains(command)) << command;
  }
}

TEST_F(HostItemsTest, AtTheEndsThePageAndZoomStay) {
  // The first two cases already sit at the first and last page, so the page must not move. The
  // zoom cases show that zooming in from 40 stops at 64, and 64 is not exceeded.
  EXPECT_EQ(Run("button PrevPage", 1), "view: page 1 of 3, zoom 1");
  EXPECT_EQ(Run("menu View/Next Page", 3), "view: page 3 of 3, zoom 1");
  EXPECT_EQ(Run("button ZoomIn", 2, "40"), "view: page 2 of 3, zoom 64");
  EXPECT_EQ(Run("menu Tools/Zoom In", 2, "64"), "view: page 2 of 3, zoom 64");
}

TEST_F(HostItemsTest, WithNoDocumentThePageAndZoomItemsSaySo) {
  // With page 0 there is no view line, so the expected text is only what the item printed. The
  // Hand prints nothing at all.
  EXPECT_EQ(Run("button NextPage", 0), "Next Page: no document is open\n");
  EXPECT_EQ(Run("menu View/First Page", 0), "First Page: no document is open\n");
  EXPECT_EQ(Run("menu Tools/Zoom In", 0), "Zoom In: no document is open\n");
  EXPECT_EQ(Run("button Hand", 0), "");
}

}  // namespace
}  // namespace ombra
