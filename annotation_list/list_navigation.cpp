// The list window's navigation buttons, Select All, the keyboard, and the
// two status fields that describe the selection.
#include <algorithm>
#include <string>

#include "annotation_list/list_ids.h"
#include "annotation_list/list_module.h"
#include "annotation_list/list_repair.h"
#include "annotation_list/list_window.h"
#include "annotation_list/progress.h"
#include "annotation_list/selection_buffer.h"
#include "frame/scope/redraw_off.h"

namespace ombra::glintlist {

namespace {

// Select All shows the host's progress monitor above this many items.
inline constexpr Int32 kSelectAllProgressThreshold = 250;

void DeselectAll(HWND list) { ::SendMessage(list, LB_SETSEL, FALSE, -1); }
void Select(HWND list, Int32 position) { ::SendMessage(list, LB_SETSEL, TRUE, position); }
Int32 ItemCount(HWND list) { return static_cast<Int32>(::SendMessage(list, LB_GETCOUNT, 0, 0)); }

}  // namespace

void CAnnotListDlg::OnFirst() {
  const HWND list = ListBox();
  DeselectAll(list);
  Select(list, 0);
  OnListSelChange();
}

void CAnnotListDlg::OnLast() {
  const HWND list = ListBox();
  DeselectAll(list);
  Select(list, ItemCount(list) - 1);
  OnListSelChange();
}

void CAnnotListDlg::OnNext() {
  const HWND list = ListBox();
  SelectionBuffer selection(list);
  Int32 highest = 0;
  for (Int32 i = 0; i < selection.Count(); ++i) highest = std::max(highest, selection.At(i));
  Int32 target = highest + 1;
  if (target > ItemCount(list) - 1) target = ItemCount(list) - 1;
  DeselectAll(list);
  Select(list, target);
  OnListSelChange();
}

void CAnnotListDlg::OnPrevious() {
  const HWND list = ListBox();
  SelectionBuffer selection(list);
  // With nothing selected there is no lowest position: row 0, as the double
  // click and Properties take row 0 then.
  Int32 target = 0;
  if (selection.Count() > 0) {
    Int32 lowest = selection.At(0);
    for (Int32 i = 1; i < selection.Count(); ++i) lowest = std::min(lowest, selection.At(i));
    target = std::max(lowest - 1, 0);
  }
  DeselectAll(list);
  Select(list, target);
  OnListSelChange();
}

void CAnnotListDlg::OnSelectAll() {
  // Broken off (the host's monitor refused, after the items were
  // deselected), the status fields still describe the selection.
  const StatusOnError status;
  const HWND list = ListBox();
  {
    const frame::RedrawOff quiet(list);
    const Int32 count = ItemCount(list);
    DeselectAll(list);
    ProgressRun progress;
    if (count > kSelectAllProgressThreshold) progress.Start(count);
    for (Int32 i = 0; i < count; ++i) Select(list, i);
    progress.End();
  }
  // The list box reports no change for a selection made by the program: the
  // status texts are brought up to date here.
  OnListSelChange();
}

void CAnnotListDlg::OnListSetFocus() { OnListSelChange(); }

void CAnnotListDlg::OnKeyDown(UINT key, UINT repeatCount, UINT flags) {
  switch (::GetDlgCtrlID(::GetFocus())) {
    case kFirstButtonId: OnFirst(); break;
    case kPreviousButtonId: OnPrevious(); break;
    case kNextButtonId: OnNext(); break;
    case kLastButtonId: OnLast(); break;
    default: break;
  }
  CDialog::OnKeyDown(key, repeatCount, flags);
}

void CAnnotListDlg::FollowRowChange(Int32 place) {
  const HWND list = ListBox();
  if (ListRowCount > 0 && ::SendMessage(list, LB_GETSELCOUNT, 0, 0) == 0) {
    const Int32 row = std::clamp(place - 1, 0, ListRowCount - 1);
    ::SendMessage(list, LB_SETSEL, TRUE, row);
  }
  OnListSelChange();
}

void CAnnotListDlg::OnListSelChange() {
  // A selection buffer the host refuses still leaves the fields right.
  const StatusOnError status;
  SelectionBuffer selection(ListBox());
  if (selection.Count() <= 0) return;
  ShowSelectionStatus(selection.Count(), selection.At(0));
}

void ShowSelectionStatus(Int32 selected, Int32 first) {
  if (ListWindow == nullptr || selected <= 0) return;
  const HWND window = ListWindow->m_hWnd;
  if (selected == 1) {
    const std::string item = "Item " + std::to_string(first + 1) + " of " + std::to_string(ListRowCount);
    const Int32 number =
        ListRowCount == 0 || ListRows == nullptr || first >= ListRowCount ? 0 : ListRows[first].index + 1;
    ::SetDlgItemText(window, kFirstStatusId, item.c_str());
    ::SetDlgItemText(window, kSecondStatusId, ("Page item number: " + std::to_string(number)).c_str());
  } else {
    ::SetDlgItemText(window, kFirstStatusId, (std::to_string(selected) + " Items Selected").c_str());
    ::SetDlgItemText(window, kSecondStatusId, "Multiple Items Selected");
  }
}

}  // namespace ombra::glintlist
