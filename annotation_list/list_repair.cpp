#include "annotation_list/list_repair.h"

#include "annotation_list/list_module.h"
#include "annotation_list/list_window.h"
#include "annotation_list/progress.h"
#include "annotation_list/row_model.h"

namespace ombra::glintlist {

namespace {

// The repaired list is drawn whole. Its redrawing is the commands' own
// (frame::RedrawOff gives it back on every way out, before or after this).
void DrawAgain(HWND list) { ::InvalidateRect(list, nullptr, TRUE); }

}  // namespace

void EmptyList() {
  const HWND list = ListBox();
  if (list != nullptr) {
    ::SendMessage(list, LB_RESETCONTENT, 0, 0);
    ShowProgressText(ProgressText::kNoAnnotations, 0);
    DrawAgain(list);
  }
  ClearListRows();
}

void RefillList() {
  if (ListOpen != 1 || ListWindow == nullptr) {
    EmptyList();
    return;
  }
  RebuildFrontListOnce();
}

void ShowStatusWithoutHost() {
  const HWND list = ListBox();
  if (list == nullptr) return;
  if (::SendMessage(list, LB_GETCOUNT, 0, 0) <= 0) {
    ShowProgressText(ProgressText::kNoAnnotations, 0);
    return;
  }
  if (::SendMessage(list, LB_GETSELCOUNT, 0, 0) <= 0) ::SendMessage(list, LB_SETSEL, TRUE, 0);
  const LRESULT selected = ::SendMessage(list, LB_GETSELCOUNT, 0, 0);
  // The lowest selected position: the selection's first, in one slot.
  int first = 0;
  ::SendMessage(list, LB_GETSELITEMS, 1, reinterpret_cast<LPARAM>(&first));
  ShowSelectionStatus(static_cast<Int32>(selected), first);
}

namespace {

// StatusOnError's repair.
void StatusFromRows() {
  const HWND list = ListBox();
  if (list == nullptr) return;
  // Every item carries its row's key, as RenumberPageRows would leave it;
  // items that are not the rows are given up.
  const LRESULT items = ::SendMessage(list, LB_GETCOUNT, 0, 0);
  if (items != ListRowCount || (items > 0 && ListRows == nullptr)) {
    EmptyList();
    return;
  }
  for (Int32 i = 0; i < ListRowCount; ++i)
    ::SendMessage(list, LB_SETITEMDATA, static_cast<WPARAM>(i), static_cast<LPARAM>(ListKey(ListRows[i])));
  ShowStatusWithoutHost();
  DrawAgain(list);
}

}  // namespace

StatusOnError::StatusOnError() : UndoOnUnwind(&StatusFromRows) {}

}  // namespace ombra::glintlist
