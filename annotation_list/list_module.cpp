#include "annotation_list/list_module.h"

#include <utility>

#include "annotation_list/annot_actions.h"
#include "annotation_list/subtype_table.h"

namespace ombra::glintlist {

CAnnotListDlg* ListWindow = nullptr;
Int16 ListOpen = 0;
HostWindow HostListWindow = nullptr;
ListRow* ListRows = nullptr;
Int32 ListRowCount = 0;
Int32 AnnotsSeen = 0;

void ResetListModule() {
  ListWindow = nullptr;
  ListOpen = 0;
  HostListWindow = nullptr;
  ListRows = nullptr;
  ListRowCount = 0;
  AnnotsSeen = 0;
  OwnDeletePending = 0;
  gSubtypeTable.Clear();
}

void FreeListRows() {
  // Forgotten first: a block the host refuses to free is not freed again.
  if (ListRow* const rows = std::exchange(ListRows, nullptr)) AcroSupport::FreeMemory(rows);
}

// The count first: a FreeMemory that raises leaves no row counted.
void ClearListRows() {
  ListRowCount = 0;
  FreeListRows();
}

}  // namespace ombra::glintlist
