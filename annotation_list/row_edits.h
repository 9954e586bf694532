// How one insertion or removal on a page changes the rows, apart from the
// list box and the host. The rows are in document order: by page, then by
// index.
//
// Every row keeps referring to the annotation it lists, also when filters
// hide annotations of the page: when the host adds an annotation at {P, K},
// the rows of P from index K on move up by one; when it removes the one at
// {P, K}, the rows of P above K move down by one and the row {P, K} is
// dropped if it is listed.
#pragma once

#include "annotation_list/list_module.h"

namespace ombra::glintlist {

// Copies `count` rows into `out` (room for count + 1) with the indices of P
// at or above K raised by one, and, when `listed`, the new row {P, K}
// placed before the first row whose (page, index) is greater, or at the
// end. Answers the new row's position, or -1 when it is not listed.
Int32 InsertRowInto(const ListRow* rows, Int32 count, Int32 page, Int32 index, bool listed, ListRow* out);

// Drops the row {P, K} from the `count` rows in place (the rows after it
// move down one slot) and lowers the indices of P above K by one. Answers
// the position the dropped row had, or -1 when no row was {P, K}. The row
// is found by bisection and the rows of P above K follow it, so a removal
// costs the page's rows plus the move of the rows after it: deleting rows
// from the last one up costs the same per row at any length.
Int32 RemoveRowIn(ListRow* rows, Int32 count, Int32 page, Int32 index);

}  // namespace ombra::glintlist
