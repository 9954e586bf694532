/*
 * Keeps the rows in (page, index) order across one added or removed annotation: InsertRowInto
 * copies into an array one slot larger, while RemoveRowIn works in place and the caller lowers its
 * count.
 */
#include "annotation_list/row_edits.h"

#include <algorithm>

namespace ombra::glintlist {

namespace {

bool After(const ListRow& row, Int32 page, Int32 index) {
  return row.page > page || (row.page == page && row.index > index);
}

}  // namespace

Int32 InsertRowInto(const ListRow* rows, Int32 count, Int32 page, Int32 index, bool listed, ListRow* out) {
  Int32 placed = -1;
  Int32 n = 0;
  for (Int32 i = 0; i < count; ++i) {
    ListRow row = rows[i];
    if (row.page == page && row.index >= index) ++row.index;
    // Example: with rows {1,0},{1,2},{3,1} and {1,2} listed, the old {1,2} becomes {1,3}, which is
    // after the key, so the new row lands at position 1.
    if (listed && placed < 0 && After(row, page, index)) {
      placed = n;
      out[n++] = ListRow{page, index};
    }
    out[n++] = row;
  }
  if (listed && placed < 0) {
    placed = n;
    out[n] = ListRow{page, index};
  }
  return placed;
}

Int32 RemoveRowIn(ListRow* rows, Int32 count, Int32 page, Int32 index) {
  ListRow* end = rows + count;
  ListRow* at = std::lower_bound(rows, end, ListRow{page, index}, [](const ListRow& row, const ListRow& key) {
    return row.page < key.page || (row.page == key.page && row.index < key.index);
  });
  Int32 dropped = -1;
  if (at != end && at->page == page && at->index == index) {
    dropped = static_cast<Int32>(at - rows);
    end = std::copy(at + 1, end, at);
  }
  // Rows before `at` on page P have smaller indices and keep them; after the copy, `at` holds the
  // row that followed the dropped one.
  for (ListRow* row = at; row != end && row->page == page; ++row) {
    if (row->index > index) --row->index;
  }
  return dropped;
}

}  // namespace ombra::glintlist
