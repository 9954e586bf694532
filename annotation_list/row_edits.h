// How one insertion or removal on a page changes the rows, in one pass over
// the array, apart from the list box and the host.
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

// Copies `count` rows into `out` (room for count) without the row {P, K}
// and with the indices of P above K lowered by one. Answers the position
// the dropped row had, or -1 when no row was {P, K}.
Int32 RemoveRowFrom(const ListRow* rows, Int32 count, Int32 page, Int32 index, ListRow* out);

}  // namespace ombra::glintlist
