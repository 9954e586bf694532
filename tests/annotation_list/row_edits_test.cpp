// One insertion or removal on a page changes the rows, and every row keeps
// naming the annotation it listed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "annotation_list/row_edits.h"

namespace ombra::glintlist {

// Found by argument lookup from the comparisons of vectors and gtest.
inline bool operator==(const ListRow& a, const ListRow& b) { return a.page == b.page && a.index == b.index; }
inline void PrintTo(const ListRow& row, std::ostream* out) { *out << "{" << row.page << "," << row.index << "}"; }

namespace {

using Rows = std::vector<ListRow>;

std::string Describe(const Rows& rows) {
  std::string text;
  for (const ListRow& row : rows) text += "{" + std::to_string(row.page) + "," + std::to_string(row.index) + "} ";
  return text;
}

struct InsertCase {
  const char* name;
  Rows before;
  Int32 page;
  Int32 index;
  bool listed;
  Rows after;
  Int32 placed;
};

TEST(RowEditsTest, InsertionPlacesTheRowInDocumentOrderAndRenumbersThePage) {
  const InsertCase cases[] = {
      {"after the page's last row", {{2, 0}, {2, 1}}, 2, 2, true, {{2, 0}, {2, 1}, {2, 2}}, 2},
      {"before the first row of a later page", {{0, 0}, {0, 1}, {2, 0}}, 1, 0, true,
       {{0, 0}, {0, 1}, {1, 0}, {2, 0}}, 2},
      {"at index 0 of a page with rows", {{1, 0}, {1, 1}, {3, 0}}, 1, 0, true,
       {{1, 0}, {1, 1}, {1, 2}, {3, 0}}, 0},
      {"between rows, the later ones move up", {{1, 0}, {1, 1}, {1, 2}}, 1, 1, true,
       {{1, 0}, {1, 1}, {1, 2}, {1, 3}}, 1},
      // The page's last listed row is {1,2}, the annotation {1,1} is hidden:
      // the new {1,3} still lands in order (fault 3).
      {"after a hidden annotation at the end", {{0, 0}, {1, 0}, {1, 2}}, 1, 3, true,
       {{0, 0}, {1, 0}, {1, 2}, {1, 3}}, 3},
      {"into an empty list", {}, 4, 0, true, {{4, 0}}, 0},
      // Not listed (a filter rejects it): no row, but the page's later rows
      // still name their annotations.
      {"failing a filter", {{1, 0}, {1, 1}, {2, 0}}, 1, 1, false, {{1, 0}, {1, 2}, {2, 0}}, -1},
      {"failing a filter, other pages untouched", {{0, 3}, {2, 0}}, 1, 0, false, {{0, 3}, {2, 0}}, -1},
  };
  for (const InsertCase& c : cases) {
    SCOPED_TRACE(c.name);
    Rows out(c.before.size() + 1, ListRow{-7, -7});
    const Int32 placed = InsertRowInto(c.before.data(), static_cast<Int32>(c.before.size()), c.page, c.index,
                                       c.listed, out.data());
    EXPECT_EQ(placed, c.placed);
    if (placed < 0) {
      EXPECT_EQ(out.back(), (ListRow{-7, -7})) << "the spare slot is left alone";
      out.pop_back();
    }
    EXPECT_EQ(out, c.after) << Describe(out);
  }
}

struct RemoveCase {
  const char* name;
  Rows before;
  Int32 page;
  Int32 index;
  Rows after;
  Int32 dropped;
};

TEST(RowEditsTest, RemovalDropsTheListedRowAndRenumbersThePage) {
  const RemoveCase cases[] = {
      {"the middle row of a page", {{1, 0}, {1, 1}, {1, 2}, {3, 0}}, 1, 1, {{1, 0}, {1, 1}, {3, 0}}, 1},
      {"the first row", {{0, 0}, {0, 1}, {2, 0}}, 0, 0, {{0, 0}, {2, 0}}, 0},
      {"the only row", {{5, 0}}, 5, 0, {}, 0},
      // {1,1} is hidden by a filter: nothing is dropped, but {1,2} and
      // {1,3} now name the annotations at 1 and 2 (fault 2).
      {"a hidden annotation before listed ones", {{1, 0}, {1, 2}, {1, 3}, {2, 0}}, 1, 1,
       {{1, 0}, {1, 1}, {1, 2}, {2, 0}}, -1},
      {"a hidden annotation after the listed ones", {{1, 0}, {2, 4}}, 1, 3, {{1, 0}, {2, 4}}, -1},
      {"a row among several pages", {{0, 0}, {0, 1}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {3, 0}}, 2, 1,
       {{0, 0}, {0, 1}, {1, 0}, {2, 0}, {2, 1}, {3, 0}}, 4},
      {"the last row of several pages", {{0, 0}, {1, 0}, {1, 1}, {4, 7}}, 4, 7, {{0, 0}, {1, 0}, {1, 1}}, 3},
      {"a page without rows", {{0, 0}, {2, 0}}, 1, 0, {{0, 0}, {2, 0}}, -1},
  };
  for (const RemoveCase& c : cases) {
    SCOPED_TRACE(c.name);
    Rows out = c.before;
    const Int32 dropped = RemoveRowIn(out.data(), static_cast<Int32>(out.size()), c.page, c.index);
    EXPECT_EQ(dropped, c.dropped);
    out.resize(c.before.size() - (dropped >= 0 ? 1 : 0));
    EXPECT_EQ(out, c.after) << Describe(out);
  }
}

TEST(RowEditsTest, KeysCarryPageAndIndex) {
  const struct {
    ListRow row;
    UInt32 key;
  } cases[] = {{{0, 0}, 0}, {{0, 1}, 1}, {{2, 0}, 131072}, {{2, 1}, 131073}, {{2, 2}, 131074}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.row.page) + "," + std::to_string(c.row.index));
    EXPECT_EQ(ListKey(c.row), c.key);
  }
}

}  // namespace
}  // namespace ombra::glintlist
