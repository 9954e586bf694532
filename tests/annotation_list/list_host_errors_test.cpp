// A host error while the list is being filled (a rebuild when the front
// document changes whose second try fails too; the opening of the list
// closes the window again) leaves the list empty and whole: no rows held, no
// items, the empty list's status, every page given back; the next change to
// the document finds a list it can work with. A change the list follows that
// a host error breaks off fills the list again from the document.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/annotation_list/list_test_support.h"
#include "tests/support/files_and_programs.h"
#include "viewer/core/host_memory.h"

namespace ombra::test {
namespace {

class ListHostErrorsTest : public ListTest {
 protected:
  // A document of `pages` pages with one square on each.
  std::string OneSquarePerPage(int pages, const std::string& name) {
    fixtures::DocSpec spec;
    spec.pages.resize(static_cast<std::size_t>(pages));
    for (fixtures::PageSpec& page : spec.pages) {
      fixtures::AnnotSpec square;
      square.subtype = "Square";
      page.annots.push_back(square);
    }
    return Write(spec, name);
  }

  // A document of `pages` pages with a square and a circle on each.
  std::string ShapesPerPage(int pages, const std::string& name) {
    fixtures::DocSpec spec;
    spec.pages.resize(static_cast<std::size_t>(pages));
    for (fixtures::PageSpec& page : spec.pages) {
      for (const char* subtype : {"Square", "Circle"}) {
        fixtures::AnnotSpec annot;
        annot.subtype = subtype;
        page.annots.push_back(annot);
      }
    }
    return Write(spec, name);
  }

  // glintlist32 loaded; a document of three pages with a square and a
  // circle on each (document 1, in front, listed: six rows), and one of two
  // pages with a square on each (document 2).
  void OpenShapesThenSquares() {
    Load();
    Run("open " + ShapesPerPage(3, "shapes.pdf") + "\nopen " + OneSquarePerPage(2, "squares.pdf") +
        "\nfront 1\nmenu Extensions/Ombra/Glintlist\n");
    ASSERT_EQ(Window().items, 6);
  }

  // Runs a step that fails with the injected error; answers what it printed.
  std::string RunFailing(const std::string& script) {
    const std::size_t shown = ShownLines().size();
    const SessionRun run = RunSession(script);
    const std::vector<std::string> lines = ShownLines();
    EXPECT_EQ(lines.size(), shown + 1) << run.out << run.err;
    if (lines.size() > shown) {
      EXPECT_EQ(lines[shown].rfind("failure ", 0), 0u) << lines[shown];
      EXPECT_NE(lines[shown].find("Injected error"), std::string::npos) << lines[shown];
    }
    return run.out;
  }

  void ExpectEmptyAndWhole() {
    const ListWindowView window = Window();
    EXPECT_EQ(window.items, 0);
    EXPECT_EQ(window.status1, "No annotations found.");
    EXPECT_EQ(window.status2, "");
    EXPECT_EQ(CurrentHostBalance(), HostBalance{});
  }
};

// The rebuild for `front 1` fails at its second page, and its second try at
// the page count: the count pass never ends. Before, the rows were freed and
// the old count kept, and the next title change or removal walked a null
// array.
TEST_F(ListHostErrorsTest, ARebuildThatFailsInTheCountPassLeavesAnEmptyList) {
  Load();
  Run("open " + OneSquarePerPage(3, "first.pdf") + "\nopen " + OneSquarePerPage(3, "second.pdf") +
      "\nmenu Extensions/Ombra/Glintlist\n");
  ASSERT_EQ(Window().items, 3);
  RunFailing("host fail PDModel.AcquirePage=2\nhost fail PDModel.GetPageCount=2\nfront 1\n");
  ExpectEmptyAndWhole();

  Run("annot set 1 0 T \"Berta\"\nannot remove 1 0\n");
  const ListWindowView window = Window();
  EXPECT_EQ(window.items, 2) << "the removal rebuilt the empty list";
  EXPECT_EQ(window.status1, "Item 1 of 2");
}

// The opening fails in the gather pass (three pages counted, the second one
// gathered fails). Before, the count said three rows while one was stored:
// the status counted rows that were not there and the export wrote them
// from memory never filled. Later the window stayed open and empty, "No
// annotations found." for a document with three. Sound: the window closes
// again, as before the command, nothing held, and the next opening lists
// every annotation.
TEST_F(ListHostErrorsTest, AnOpeningThatFailsInTheGatherPassClosesTheWindowAgain) {
  Load();
  Run("open " + OneSquarePerPage(3, "pages.pdf") + "\n");
  const HostBalance before = CurrentHostBalance();
  RunFailing("host fail PDModel.AcquirePage=5\nmenu Extensions/Ombra/Glintlist\n");
  EXPECT_EQ(Run("windows\n"), "> windows\nno windows\n");
  EXPECT_EQ(CurrentHostBalance(), before);

  Run("menu Extensions/Ombra/Glintlist\n");
  const ListWindowView window = Window();
  EXPECT_EQ(window.items, 3);
  EXPECT_EQ(window.status1, "Item 1 of 3");
  Run("file-answer " + PathOf("list") + "\nwindow \"Glint Window 1.2\" press 1017\n");
  EXPECT_NE(ReadFileBytes(PathOf("list.txt")), "") << "the export writes the rows";
}

// The wait cursor set back and the selection's block freed when the pass
// ends are give-backs made by holders going out of scope; the host refusing
// one ended the program from the holder's destructor. Sound: the refusal is
// dropped, unreported, the list opens whole, and only the refused thing (the
// block, or the wait cursor that stays shown) is left as the host left it.
TEST_F(ListHostErrorsTest, AFailedGiveBackAtTheEndOfAPassEndsNothing) {
  struct Case {
    const char* failing;
    std::size_t blocksLeft;
  };
  for (const Case& c : {Case{"AcroView.SetCursor=2", 0}, Case{"AcroView.SetCursor=4", 0},
                        Case{"AcroSupport.FreeMemory=1", 1}}) {
    SCOPED_TRACE(c.failing);
    Load();
    Run("open " + OneSquarePerPage(3, "pages.pdf") + "\n");
    const HostBalance before = CurrentHostBalance();
    const std::size_t shown = ShownLines().size();
    Run(std::string("host fail ") + c.failing + "\nmenu Extensions/Ombra/Glintlist\n");
    EXPECT_EQ(ShownLines().size(), shown) << "nothing reported";
    const ListWindowView window = Window();
    EXPECT_EQ(window.items, 3);
    EXPECT_EQ(window.status1, "Item 1 of 3");
    Run("window \"Glint Window 1.2\" close\n");
    HostBalance after = before;
    after.blocks += c.blocksLeft;
    EXPECT_EQ(CurrentHostBalance(), after);
    TearDown();
    SetUp();
  }
}

// A change the rows have not taken in yet (another front document, another
// filter, an annotation another program added or removed), broken by a host
// error before they do. Before, the rows of the old state stayed, naming
// annotations that had moved or gone; later the list was emptied and lacked
// the document's annotations until another change rebuilt it. Sound: the
// error is reported once and the list is filled again from the document,
// one row per annotation with its key, "Item 1 of N".
TEST_F(ListHostErrorsTest, AChangeBrokenOffBeforeTheRowsFollowItListsTheDocumentAgain) {
  struct Case {
    const char* name;
    const char* failing;
    const char* step;
    const char* list;  // the list box afterwards
  };
  // Document 1: a square (index 0) and a circle (index 1) on each of its
  // three pages; a key is page << 16 | index.
  const std::vector<Case> cases = {
      {"the front document changed", "AcroView.GetFrontDocument=1", "front 1",
       "items 6 sel [0] data [0,1,65536,65537,131072,131073]"},
      {"the type filter changed to circles", "AcroView.GetFrontDocument=1",
       "popup-answer 40004\nwindow \"Glint Window 1.2\" press 1025", "items 3 sel [0] data [1,65537,131073]"},
      {"a square removed by another program", "PDModel.GetPageNumber=1", "annot remove 2 0",
       "items 5 sel [0] data [0,1,65536,131072,131073]"},
      {"a circle added by another program before the square", "PDModel.GetAnnotIndex=1",
       "annot add 2 Circle 10 100 30 80 0", "items 7 sel [0] data [0,1,65536,65537,65538,131072,131073]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenShapesThenSquares();
    if (std::string(c.step) == "front 1") Run("front 2\n");
    RunFailing(std::string("host fail ") + c.failing + "\n" + c.step + "\n");
    EXPECT_EQ(ListState(Run("dump window \"Glint Window 1.2\"\n")), c.list);
    const ListWindowView window = Window();
    EXPECT_EQ(window.status1, "Item 1 of " + std::to_string(window.items));
    ResetViewerForCase();
  }
}

// When the host breaks off the refill too, the list is empty and whole, and
// the next change fills it again.
TEST_F(ListHostErrorsTest, ARefillThatFailsTooLeavesAnEmptyList) {
  OpenShapesThenSquares();
  // The removal's handler fails at its first call, the refill's count pass
  // at its first page.
  RunFailing("host fail PDModel.GetPageNumber=1\nhost fail PDModel.AcquirePage=1\nannot remove 2 0\n");
  ExpectEmptyAndWhole();

  Run("annot add 1 Square 10 100 30 80\n");
  EXPECT_EQ(Window().items, 6) << "the addition rebuilt the empty list";
}

// A host error after the rows took in a change, before the status fields
// were written again: before, they still counted the rows of before ("Item 1
// of 3" over two items), or the items kept keys the rows had changed. Sound:
// the status fields and the items follow the rows.
TEST_F(ListHostErrorsTest, AHostErrorAfterTheRowsChangedLeavesTheStatusOnTheRows) {
  struct Case {
    const char* name;
    const char* failing;
    const char* step;
    const char* status1;
    const char* data;
  };
  const std::vector<Case> cases = {
      {"Delete, then the host's list call", "AcroView.Op200=1",
       "window \"Glint Window 1.2\" click 1009 0; press 1008", "Item 1 of 2", "[0,1]"},
      {"Delete of two rows, the second removal refused", "PDModel.RemoveAnnot=2",
       "window \"Glint Window 1.2\" click 1009 0; click 1009 1 shift; press 1008", "Item 1 of 2", "[0,1]"},
      {"a removal by another program, then the host's list call", "AcroView.Op200=1", "annot remove 1 0",
       "Item 1 of 2", "[0,1]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Load();
    Run("open " + Squares(3) + "\nmenu Extensions/Ombra/Glintlist\n");
    ASSERT_EQ(Window().data, "[0,1,2]");
    const HostBalance before = CurrentHostBalance();  // the rows' block
    RunFailing(std::string("host fail ") + c.failing + "\n" + c.step + "\n");
    const ListWindowView window = Window();
    EXPECT_EQ(window.status1, c.status1);
    EXPECT_EQ(window.status2, "Page item number: 1");
    EXPECT_EQ(window.data, c.data);
    EXPECT_EQ(CurrentHostBalance(), before);
    ResetViewerForCase();
  }
}

// The status refresh at the end of a rebuild reads the selection into a
// block of the host's memory: refused after a filter change, the fields
// kept the old count ("Item 1 of 6" over three rows). A rebuild for another
// front document then gives the focus back to the list box, whose focus
// handler refreshes the status again: refused there, the error left the
// focus bracket's destructor and ended the program.
TEST_F(ListHostErrorsTest, AStatusRefreshFailingAfterARebuildLeavesTheStatusOnTheRows) {
  struct Case {
    const char* name;
    const char* failing;
    const char* step;
    int items;
    const char* status1;
  };
  const std::vector<Case> cases = {
      {"the type filter changed to circles", "AcroSupport.AllocMemory=2",
       "popup-answer 40004\nwindow \"Glint Window 1.2\" press 1025", 3, "Item 1 of 3"},
      {"another front document, as the focus comes back", "AcroSupport.AllocMemory=3", "front 2", 2, "Item 1 of 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenShapesThenSquares();
    const HostBalance before = CurrentHostBalance();  // the rows' block
    Run(std::string("host fail ") + c.failing + "\n" + c.step + "\n");
    const ListWindowView window = Window();
    EXPECT_EQ(window.items, c.items);
    EXPECT_EQ(window.status1, c.status1);
    EXPECT_EQ(CurrentHostBalance(), before);
    ResetViewerForCase();
  }
}

// Go to makes the row's annotation the host's selection with a block of the
// host's memory, which the host takes with the selection. A host error
// before it did left the block allocated.
TEST_F(ListHostErrorsTest, AGoToBrokenOffBeforeTheSelectionFreesItsBlock) {
  for (const char* failing : {"PDModel.GetAnnotCosObject=1", "AcroView.SetSelection=1"}) {
    SCOPED_TRACE(failing);
    Load();
    Run("open " + Squares(3) + "\nmenu Extensions/Ombra/Glintlist\n");
    const HostBalance before = CurrentHostBalance();  // the rows' block
    const std::string out =
        Run(std::string("host fail ") + failing + "\nwindow \"Glint Window 1.2\" dblclick 1009 1\n");
    EXPECT_EQ(Count(out, "Injected error"), 1) << out;
    EXPECT_EQ(CurrentHostBalance(), before);
    ResetViewerForCase();
  }
}

// The close box with the host refusing to free the rows or to destroy its
// record of the window: before, the window stayed open (and the menu item
// disabled) with its rows freed or not. Sound: the window closes, the error
// is reported, and the list opens again (a host record the host refused to
// destroy is the host's).
TEST_F(ListHostErrorsTest, TheCloseBoxClosesTheWindowWhateverTheHostRefuses) {
  for (const char* failing : {"AcroSupport.FreeMemory=1", "AcroView.DestroyWindow=1"}) {
    SCOPED_TRACE(failing);
    Load();
    Run("open " + Squares(3) + "\nmenu Extensions/Ombra/Glintlist\n");
    RunFailing(std::string("host fail ") + failing + "\nwindow \"Glint Window 1.2\" close\n");
    EXPECT_EQ(Run("windows\n").find("\"Glint Window 1.2\""), std::string::npos);
    Run("menu Extensions/Ombra/Glintlist\n");
    EXPECT_EQ(Window().status1, "Item 1 of 3");
    ResetViewerForCase();
  }
}

// The host refusing to free the block of the rows, where the list replaces
// or empties them. Before, the list kept the refused block and freed it
// again with the next rows it let go (after an annotation was added, the
// new rows were left held instead); sound: a free the host refused is not
// tried again, the host keeps that block and nothing else. The list then
// lists the document again, and once closed holds no rows: what the host
// still holds is the refused block of the three rows of before, 8 bytes a
// row.
TEST_F(ListHostErrorsTest, ARowsBlockTheHostRefusedToFreeIsNotFreedAgain) {
  struct Case {
    const char* name;
    const char* steps;  // the first one fails
    const char* status1;
  };
  const std::vector<Case> cases = {
      {"an annotation added by another program", "annot add 1 Square 10 100 30 80", "Item 1 of 4"},
      {"the close box, then the list opened again",
       "window \"Glint Window 1.2\" close\nmenu Extensions/Ombra/Glintlist", "Item 1 of 3"},
      {"a rebuild for another front document", "front 2", "Item 1 of 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Load();
    Run("open " + Squares(3) + "\nopen " + Squares(2) + "\nfront 1\n");
    const HostBalance before = CurrentHostBalance();
    const std::size_t bytesBefore = viewer::OutstandingBlockBytes();
    Run("menu Extensions/Ombra/Glintlist\n");
    ASSERT_EQ(Window().items, 3);
    RunFailing(std::string("host fail AcroSupport.FreeMemory=1\n") + c.steps + "\n");
    EXPECT_EQ(Window().status1, c.status1);
    Run("window \"Glint Window 1.2\" close\n");
    HostBalance refused = before;
    refused.blocks += 1;
    EXPECT_EQ(CurrentHostBalance(), refused);
    EXPECT_EQ(viewer::OutstandingBlockBytes(), bytesBefore + 3 * 8);
    ResetViewerForCase();
  }
}

// The host refusing to register the new window: before, the window stayed,
// hidden and unknown to the host, and outlived the plug-in at quitting.
// Sound: the window is destroyed again, and the next opening makes a new one.
TEST_F(ListHostErrorsTest, AWindowTheHostRefusesToRegisterIsNotKept) {
  Load();
  Run("open " + Squares(3) + "\n");
  RunFailing("host fail AcroView.NewWindowFromPlatformWindow=1\nmenu Extensions/Ombra/Glintlist\n");
  EXPECT_EQ(Run("windows\n"), "> windows\nno windows\n");
  Run("menu Extensions/Ombra/Glintlist\n");
  EXPECT_NE(Run("windows\n").find("\"Glint Window 1.2\" at (100,100 482x204) visible"), std::string::npos);
  EXPECT_EQ(Window().status1, "Item 1 of 3");
}

}  // namespace
}  // namespace ombra::test
