// A command of the list that a host error breaks off while the list box's
// redrawing is off: the error is reported once, the status fields describe
// the selection, and the list box paints again: after a click on a row and
// a resize of the window, the rows are drawn, with the texts the document
// has now.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/annotation_list/list_test_support.h"

namespace ombra::test {
namespace {

class ListPaintingTest : public ListTest {};

struct PaintingCase {
  const char* name;
  int squares;           // 0: the sample (three rows), else one page of that many squares
  const char* failing;   // the host operation refused, with its call number
  const char* step;      // the command broken off
  const char* selected;  // the selection right after it
  const char* status1;   // the first status field right after it
  const char* firstRow;  // the text drawn for row 0 after a click and a resize
};

// Before, retitling a row, Time Stamp and Select All left the list box's
// redrawing off: it drew nothing any more, the old title stayed on screen,
// and the broken Select All said "Item 1 of N" over a list with nothing
// selected. The other cases broke off with their redrawing given back, and
// must keep doing so.
TEST_F(ListPaintingTest, ACommandBrokenOffLeavesTheListPainting) {
  const std::string note = "Note\\t1\\tAnna\\t03/05/97, 02:07:09 PM";
  const std::string square = "Square\\t1\\tn/a\\t01/01/99, 12:00:00 AM";
  const std::vector<PaintingCase> cases = {
      {"a row retitled by another program, its selection's block refused", 0, "AcroSupport.AllocMemory=1",
       "annot set 1 0 T \"Berta\"", "[0]", "Item 1 of 3", "Note\\t1\\tBerta\\t03/05/97, 02:07:09 PM"},
      {"Time Stamp, the date refused", 0, "PDModel.SetAnnotDate=1", "window \"Glint Window 1.2\" press 1014",
       "[0]", "Item 1 of 3", note.c_str()},
      {"Select All over 260 rows, the progress monitor refused", 260, "AcroView.GetProgressMonitor=1",
       "window \"Glint Window 1.2\" press 1006", "[0]", "Item 1 of 260", square.c_str()},
      {"Time Stamp over 260 rows, the first date refused", 260, "PDModel.SetAnnotDate=1",
       "window \"Glint Window 1.2\" press 1006; press 1014", "[0-259]", "260 Items Selected", square.c_str()},
      {"Properties, the host's dialog refused", 0, "AcroView.ShowSelectionProperties=1",
       "window \"Glint Window 1.2\" click 1009 1; press 1007", "[1]", "Item 2 of 3", note.c_str()},
      {"Delete, the host's list call refused", 0, "AcroView.Op200=1",
       "window \"Glint Window 1.2\" click 1009 1; press 1008", "[0]", "Item 1 of 2", note.c_str()},
      {"a removal by another program, the host's list call refused", 0, "AcroView.Op200=1", "annot remove 1 1",
       "[0]", "Item 1 of 2", note.c_str()},
      {"an addition by another program, its rows' block refused", 0, "AcroSupport.AllocMemory=1",
       "annot add 2 Square 10 100 30 80", "[0]", "Item 1 of 4", note.c_str()},
      {"another front document, its count refused", 0, "PDModel.AcquirePage=1\nhost fail PDModel.GetPageCount=2",
       "open $SQUARES", "[]", "No annotations found.", nullptr},
  };
  for (const PaintingCase& c : cases) {
    SCOPED_TRACE(c.name);
    Load();
    const std::string document = c.squares > 0 ? Squares(c.squares) : Sample();
    Run("host clock \"2001-03-09 08:05:00\"\nopen \"" + document + "\"\nmenu Extensions/Ombra/Glintlist\n");
    const std::size_t shown = ShownLines().size();
    std::string step = c.step;
    if (const std::size_t at = step.find("$SQUARES"); at != std::string::npos)
      step.replace(at, 8, "\"" + Squares(3) + "\"");
    RunSession(std::string("host fail ") + c.failing + "\n" + step + "\n");
    const std::vector<std::string> lines = ShownLines();
    EXPECT_EQ(lines.size(), shown + 1);
    if (lines.size() > shown) {
      EXPECT_NE(lines[shown].find("Injected error"), std::string::npos) << lines[shown];
    }

    const ListWindowView broken = Window();
    EXPECT_EQ(broken.selected, c.selected);
    EXPECT_EQ(broken.status1, c.status1);

    Act("click 1009 0");
    EXPECT_EQ(Window().status1, broken.items > 0 ? "Item 1 of " + std::to_string(broken.items) : c.status1);
    Act("size 700 300");
    const ListWindowView after = Window();
    if (c.firstRow == nullptr) {
      EXPECT_EQ(after.items, 0);
      EXPECT_EQ(after.rowTexts, std::vector<std::string>{}) << "an empty list draws no row";
      EXPECT_NE(std::find(after.drawn.begin(), after.drawn.end(), "control 1009: focus (0,0)-(676,16)"),
                after.drawn.end());
    } else {
      // The list box, 678 by 196 pixels, has room for 12 whole rows of 16
      // pixels; the sample has three.
      const std::size_t rows = c.squares > 0 ? 12 : static_cast<std::size_t>(after.items);
      EXPECT_EQ(after.rowTexts.size(), rows) << "the rows are drawn after the resize";
      if (!after.rowTexts.empty()) {
        EXPECT_EQ(after.rowTexts.front(), c.firstRow);
      }
    }
    ResetViewerForCase();
  }
}

}  // namespace
}  // namespace ombra::test
