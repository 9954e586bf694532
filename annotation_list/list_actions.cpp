// The list window's actions on the annotations behind its rows: go to
// (double click), Properties, Delete and Time Stamp.
#include <vector>

#include "annotation_list/annot_actions.h"
#include "annotation_list/list_module.h"
#include "annotation_list/list_repair.h"
#include "annotation_list/list_window.h"
#include "annotation_list/progress.h"
#include "annotation_list/row_model.h"
#include "annotation_list/selection_buffer.h"
#include "frame/scope/redraw_off.h"

namespace ombra::glintlist {

namespace {

// Delete and Time Stamp show the host's progress monitor above this many
// selected rows.
inline constexpr Int32 kActionProgressThreshold = 250;

// The row a go-to takes: the lowest selected one, or row 0 with nothing
// selected; -1 when the list has no rows.
Int32 GoToRow(const SelectionBuffer& selection) {
  if (ListRowCount <= 0 || ListRows == nullptr) return -1;
  const Int32 row = selection.Count() > 0 ? selection.At(0) : 0;
  return row < ListRowCount ? row : -1;
}

}  // namespace

void CAnnotListDlg::OnListDoubleClick() {
  SelectionBuffer selection(ListBox());
  const Int32 row = GoToRow(selection);
  if (row >= 0) GoToAnnotation(ListRows[row].page, ListRows[row].index);
}

void CAnnotListDlg::OnProperties() {
  const HWND list = ListBox();
  SelectionBuffer selection(list);
  const Int32 row = GoToRow(selection);
  if (row < 0) return;
  const StatusOnError status;
  {
    const frame::RedrawOff quiet(list, frame::RedrawOff::Repaint::kAfterError);
    GoToAnnotation(ListRows[row].page, ListRows[row].index);
    if (const ViewDoc front = AcroView::GetFrontDocument()) AcroView::ShowSelectionProperties(front);
    UpdateWindow();
  }
  OnListSelChange();
}

void CAnnotListDlg::OnDelete() {
  // The annotations deleted before a host error are gone with their rows.
  const StatusOnError status;
  const HWND list = ListBox();
  SelectionBuffer selection(list);
  const Int32 count = selection.Count();
  // The row selected afterwards: the one before the first deleted.
  Int32 after = count > 0 ? selection.At(0) - 1 : 0;
  if (after < 0) after = 0;
  ProgressRun progress;
  if (count > kActionProgressThreshold) progress.Start(count);
  {
    const frame::RedrawOff quiet(list);
    // From the highest selected row down: a deletion moves only later rows
    // and renumbers only later annotations of its page, so every row still
    // to go keeps its position and its index.
    std::vector<Int32> pages;
    for (Int32 done = 0; done < count; ++done) {
      const Int32 position = selection.At(count - 1 - done);
      if (position < ListRowCount) {
        const ListRow row = ListRows[position];
        if (pages.empty() || pages.back() != row.page) pages.push_back(row.page);
        DeleteAnnotation(row.page, row.index);
      }
      progress.Step(done);
    }
    // The later rows of each page the deletions renumbered get their new
    // keys (the list box items still hold the old ones, which name
    // annotations that moved or no longer exist).
    for (const Int32 page : pages) RenumberPageRows(page);
    ::SendMessage(list, LB_SETSEL, FALSE, -1);
    ::SendMessage(list, LB_SETSEL, TRUE, after);
  }
  OnListSelChange();
  progress.End();
}

void CAnnotListDlg::OnTimeStamp() {
  const HWND list = ListBox();
  SelectionBuffer selection(list);
  const Int32 count = selection.Count();
  ProgressRun progress;
  if (count > kActionProgressThreshold) progress.Start(count);
  const frame::RedrawOff quiet(list);
  for (Int32 done = 0; done < count; ++done) {
    const Int32 position = selection.At(done);
    if (position < ListRowCount) StampAnnotationDate(ListRows[position].page, ListRows[position].index);
    ::SendMessage(list, LB_SETSEL, TRUE, position);
    progress.Step(done);
  }
  progress.End();
}

}  // namespace ombra::glintlist
