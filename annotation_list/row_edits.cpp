#include "annotation_list/row_edits.h"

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

Int32 RemoveRowFrom(const ListRow* rows, Int32 count, Int32 page, Int32 index, ListRow* out) {
  Int32 dropped = -1;
  Int32 n = 0;
  for (Int32 i = 0; i < count; ++i) {
    ListRow row = rows[i];
    if (dropped < 0 && row.page == page && row.index == index) {
      dropped = i;
      continue;
    }
    if (row.page == page && row.index > index) --row.index;
    out[n++] = row;
  }
  return dropped;
}

}  // namespace ombra::glintlist
