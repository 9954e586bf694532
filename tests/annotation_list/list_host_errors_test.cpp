// A host error while the list is being filled (a rebuild when the front
// document changes, or the opening of the list) leaves the list empty and
// whole: no rows held, no items, the empty list's status, every page given
// back; the next change to the document finds a list it can work with.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/annotation_list/list_test_support.h"
#include "tests/support/files_and_programs.h"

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

// The rebuild for `front 1` fails at its second page: the count pass never
// ends. Before, the rows were freed and the old count kept, and the next
// title change or removal walked a null array.
TEST_F(ListHostErrorsTest, ARebuildThatFailsInTheCountPassLeavesAnEmptyList) {
  Load();
  Run("open " + OneSquarePerPage(3, "first.pdf") + "\nopen " + OneSquarePerPage(3, "second.pdf") +
      "\nmenu Extensions/Ombra/Glintlist\n");
  ASSERT_EQ(Window().items, 3);
  RunFailing("host fail PDModel.AcquirePage=2\nfront 1\n");
  ExpectEmptyAndWhole();

  Run("annot set 1 0 T \"Berta\"\nannot remove 1 0\n");
  const ListWindowView window = Window();
  EXPECT_EQ(window.items, 2) << "the removal rebuilt the empty list";
  EXPECT_EQ(window.status1, "Item 1 of 2");
}

// The opening fails in the gather pass (three pages counted, the second one
// gathered fails). Before, the count said three rows while one was stored:
// the status counted rows that were not there and the export wrote them
// from memory never filled.
TEST_F(ListHostErrorsTest, AnOpeningThatFailsInTheGatherPassLeavesAnEmptyList) {
  Load();
  Run("open " + OneSquarePerPage(3, "pages.pdf") + "\n");
  RunFailing("host fail PDModel.AcquirePage=5\nmenu Extensions/Ombra/Glintlist\n");
  ExpectEmptyAndWhole();

  Run("file-answer " + PathOf("list") + "\nwindow \"Glint Window 1.2\" press 1017\n");
  EXPECT_EQ(ReadFileBytes(PathOf("list.txt")), "") << "an empty list exports an empty file";

  Run("annot add 2 Square 10 100 30 80\n");
  EXPECT_EQ(Window().items, 4) << "the addition rebuilt the empty list";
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

}  // namespace
}  // namespace ombra::test
