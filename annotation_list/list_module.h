// The annotation list's module variables: whether the list window exists
// and is open, its host window record, and the rows it shows. One set per
// library; InitAnnotListPlugIn clears them first (ResetListModule).
#pragma once

#include "frame/host/host_api.h"

namespace ombra::glintlist {

class CAnnotListDlg;

// One row: the 0-based page and the annotation's 0-based index on it.
struct ListRow {
  Int32 page;
  Int32 index;
};
static_assert(sizeof(ListRow) == 8);

// The list window object, null when there is none.
extern CAnnotListDlg* ListWindow;
// 1 from the moment the opening command has created the window until it is
// closed; the enable procedures, the notification handlers and the drawing
// of rows test it.
extern Int16 ListOpen;
// The host's record of the list window (AcroView.NewWindowFromPlatformWindow).
extern HostWindow HostListWindow;
// The rows, parallel to the list box items (row i is item i), allocated
// with AcroSupport.AllocMemory; null when there are none.
extern ListRow* ListRows;
extern Int32 ListRowCount;
// Annotations on all pages that the last count pass looked at.
extern Int32 AnnotsSeen;

// The row's key, the item data of its list box item:
// (page & 0xFFFF) << 16 | (index & 0xFFFF).
inline UInt32 ListKey(const ListRow& row) {
  return (static_cast<UInt32>(row.page) & 0xFFFFu) << 16 | (static_cast<UInt32>(row.index) & 0xFFFFu);
}

// Pointers and handles to null, counts and flags to 0, the subtype table
// emptied.
void ResetListModule();

// Sets ListRows to null and frees the block it held (AcroSupport.FreeMemory,
// raising): a free the host refuses is not tried again, the host keeps the
// block.
void FreeListRows();
// ListRowCount to 0, then FreeListRows: no rows are held (none counted when
// FreeMemory raises).
void ClearListRows();

}  // namespace ombra::glintlist
