// Where outline entries go by their levels, placed in a document's outline
// by the viewer as tabsmith32's writer asks for them, and read back as
// `dump outline` prints them (indented by depth).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "outline_entries/outline_nesting.h"
#include "tests/fixtures/pdf_fixtures.h"
#include "tests/support/viewer_test.h"
#include "tests/text_scans/scan_session.h"
#include "tests/viewer_core/bound_tables.h"

namespace ombra::test {
namespace {

using Lines = std::vector<std::string>;

struct PlacedEntry {
  Int16 level;
  bool made = true;  // false: the host made no entry (its destination was not valid)
};

class OutlineNestingTest : public ViewerTest {
 protected:
  void SetUp() override {
    ViewerTest::SetUp();
    BindTablesForTest();
    pdf_ = SettingsFolder() + "/pages.pdf";
    fixtures::WritePdf(fixtures::ManyPages(2), pdf_);
  }

  // Opens a document without an outline and places the entries in it, the
  // Kth titled "eK" (from 1); answers its outline.
  Lines Place(const std::vector<PlacedEntry>& entries) {
    EXPECT_EQ(RunSession("open \"" + pdf_ + "\"\n").status, 0);
    const Doc document = AcroView::GetDocModel(AcroView::GetFrontDocument());
    tabsmith::OutlineNesting nesting;
    for (std::size_t k = 0; k < entries.size(); ++k) {
      if (!entries[k].made) continue;
      const std::string title = "e" + std::to_string(k + 1);
      const Bookmark made = nesting.Add(document, entries[k].level, title.c_str());
      EXPECT_TRUE(PDModel::IsBookmarkValid(made)) << title;
      nesting.Made(made, entries[k].level);
    }
    const SessionRun run = RunSession("dump outline\nclose\n");
    EXPECT_EQ(run.status, 0) << run.err;
    return OutputBlock(run.out, "outline:");
  }

  std::string pdf_;
};

TEST_F(OutlineNestingTest, EntriesClimbFromTheLastEntryByTheDifferenceOfLevels) {
  struct Case {
    const char* name;
    std::vector<PlacedEntry> entries;
    Lines outline;
  } cases[] = {
      {"1 2 2 1 3: children, a sibling, a new top entry and its child",
       {{1}, {2}, {2}, {1}, {3}},
       {"outline:", "  \"e1\"", "    \"e2\"", "    \"e3\"", "  \"e4\"", "    \"e5\""}},
      {"1 3 2: the 2 climbs one step from the 3 and stands beside the 1",
       {{1}, {3}, {2}},
       {"outline:", "  \"e1\"", "    \"e2\"", "  \"e3\""}},
      {"1 3 3 2 3: the 2 at the top, the 3 after it its child",
       {{1}, {3}, {3}, {2}, {3}},
       {"outline:", "  \"e1\"", "    \"e2\"", "    \"e3\"", "  \"e4\"", "    \"e5\""}},
      {"1 2 3 2 1: one step up, then the top",
       {{1}, {2}, {3}, {2}, {1}},
       {"outline:", "  \"e1\"", "    \"e2\"", "      \"e3\"", "    \"e4\"", "  \"e5\""}},
      {"a level much deeper is one step deeper",
       {{1}, {5}, {5}},
       {"outline:", "  \"e1\"", "    \"e2\"", "    \"e3\""}},
      // The root has no siblings: a climb that reaches it ends under it.
      {"first entries 3, then 2: both under the root",
       {{3}, {2}},
       {"outline:", "  \"e1\"", "  \"e2\""}},
      {"3 4 2: the climb of two from the 4 reaches the root",
       {{3}, {4}, {2}},
       {"outline:", "  \"e1\"", "    \"e2\"", "  \"e3\""}},
      {"2 3 1: level 1 goes under the root",
       {{2}, {3}, {1}},
       {"outline:", "  \"e1\"", "    \"e2\"", "  \"e3\""}},
      // An entry not made moves nothing: the next compares with the entry
      // made last.
      {"2 not made, then 2: the first entry made goes under the root",
       {{2, false}, {2}},
       {"outline:", "  \"e2\""}},
      {"1, 2 not made, 2: the 2 goes under the 1",
       {{1}, {2, false}, {2}},
       {"outline:", "  \"e1\"", "    \"e3\""}},
      {"1, 2 not made, 3: the 3 goes under the 1",
       {{1}, {2, false}, {3}},
       {"outline:", "  \"e1\"", "    \"e3\""}},
      {"1 3, 2 not made, 3: the second 3 beside the first",
       {{1}, {3}, {2, false}, {3}},
       {"outline:", "  \"e1\"", "    \"e2\"", "    \"e4\""}},
      {"1 2, 1 not made, 2: the second 2 beside the first",
       {{1}, {2}, {1, false}, {2}},
       {"outline:", "  \"e1\"", "    \"e2\"", "    \"e4\""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Place(c.entries), c.outline);
  }
}

}  // namespace
}  // namespace ombra::test
