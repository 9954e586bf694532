/*
 * Holds ListRows parallel to the list box items, position for position, with each item's data
 * being the ListKey of its row. A whole fill runs CountAnnotations to size the array, then
 * GatherRows to store the rows and append the items; RebuildList empties both sides first.
 * InsertRow, RemoveRow, RenumberPageRows and RefreshRow patch single rows as the host reports
 * changes, keeping item i and ListRows[i] in step, then redraw.
 */
#include "annotation_list/row_model.h"

#include "annotation_list/filters.h"
#include "annotation_list/list_module.h"
#include "annotation_list/list_repair.h"
#include "annotation_list/list_window.h"
#include "annotation_list/progress.h"
#include "annotation_list/row_edits.h"
#include "annotation_list/row_text.h"
#include "annotation_list/selection_buffer.h"
#include "annotation_list/subtype_table.h"
#include "frame/annot/annot_subtype.h"
#include "frame/scope/held_page.h"
#include "frame/scope/redraw_off.h"
#include "frame/scope/wait_cursor.h"
#include "frame/ui/focus_bracket.h"

namespace ombra::glintlist {

namespace {

// The status texts show progress above this many annotations, the host's
// monitor runs above the second.
inline constexpr Int32 kProgressTextThreshold = 125;
// GatherRows starts the host's progress monitor only when the last count pass saw more than this
// many annotations.
inline constexpr Int32 kMonitorThreshold = 100;
// Every item is added with this text; what identifies the row is the key set as the item's data.
inline constexpr char kPlaceholder[] = "xxx";

// Null for a zero or negative count, so an empty count pass holds no block from the host.
ListRow* NewRows(Int32 count) {
  if (count <= 0) return nullptr;
  return static_cast<ListRow*>(AcroSupport::AllocMemory(static_cast<std::size_t>(count) * sizeof(ListRow)));
}

// Does nothing while no host list window is set.
void TellHost() {
  if (HostListWindow != nullptr) AcroView::Op200(HostListWindow);
}

// Whether the annotation now at {page, index} of the front document passes
// the filters.
bool PassesNow(Int32 pageNumber, Int32 index) {
  const ViewDoc front = AcroView::GetFrontDocument();
  if (front == nullptr) return false;
  const Doc model = AcroView::GetDocModel(front);
  if (pageNumber < 0 || pageNumber >= PDModel::GetPageCount(model)) return false;
  const frame::HeldPage page(model, pageNumber);
  if (index < 0 || index >= PDModel::GetAnnotCount(page)) return false;
  // BeginFilterPasses is called before this single filter test, as RebuildList calls it before its
  // passes.
  BeginFilterPasses();
  return PassesFilters(PDModel::GetAnnot(page, index), pageNumber);
}

}  // namespace

// The inner block releases each page before the status band is painted.
Int32 CountAnnotations(ViewDoc document) {
  frame::WaitCursorScope wait;
  const Doc model = AcroView::GetDocModel(document);
  const Int32 pages = PDModel::GetPageCount(model);
  Int32 passing = 0;
  Int32 seen = 0;
  bool reporting = false;
  for (Int32 i = 0; i < pages; ++i) {
    {
      const frame::HeldPage page(model, i);
      const Int32 count = PDModel::GetAnnotCount(page);
      for (Int32 j = 0; j < count; ++j) {
        const Annot annotation = PDModel::GetAnnot(page, j);
        gSubtypeTable.Note(frame::AnnotSubtypeText(annotation));
        if (PassesFilters(annotation, i)) ++passing;
      }
      seen += count;
    }
    // Once reporting starts it stays on, so every later page reports too: with 100 annotations a
    // page, page 2 makes seen 200 and pages 2 onward show "Counting".
    if (reporting || passing > kProgressTextThreshold || seen > kProgressTextThreshold) {
      reporting = true;
      ShowProgressText(ProgressText::kCounting, seen);
      PaintStatusBand();
    }
  }
  // GatherRows reads this to decide whether to start the progress monitor.
  AnnotsSeen = seen;
  return passing;
}

// ListRowCount of 0 here means the count pass found nothing or the allocation failed; either way
// only the "No annotations" status is shown.
Int32 GatherRows(ViewDoc document) {
  frame::WaitCursorScope wait;
  ProgressRun progress;
  // The run is ended at the end whether or not it was started.
  if (AnnotsSeen > kMonitorThreshold) progress.Start(AnnotsSeen);
  Int32 gathered = 0;
  if (document != nullptr) {
    if (ListRowCount == 0) {
      ShowProgressText(ProgressText::kNoAnnotations, 0);
      PaintStatusBand();
    } else {
      const Doc model = AcroView::GetDocModel(document);
      const Int32 pages = PDModel::GetPageCount(model);
      Int32 seen = 0;
      for (Int32 i = 0; i < pages; ++i) {
        {
          const frame::HeldPage page(model, i);
          const Int32 count = PDModel::GetAnnotCount(page);
          for (Int32 j = 0; j < count; ++j) {
            if (!PassesFilters(PDModel::GetAnnot(page, j), i)) continue;
            // Never more rows than were allocated for the count pass's result.
            if (gathered >= ListRowCount) continue;
            ListRows[gathered] = ListRow{i, j};
            AppendListItem(ListKey(ListRows[gathered]));
            ++gathered;
          }
          seen += count;
        }
        progress.Step(seen);
        if (gathered > kProgressTextThreshold || seen > kProgressTextThreshold) {
          ShowProgressText(ProgressText::kGathering, gathered);
          PaintStatusBand();
        }
      }
      // Can end below the counted number when fewer annotations pass the filters than during the
      // count pass.
      ListRowCount = gathered;
    }
  }
  progress.End();
  ::SendMessage(ListBox(), LB_SETSEL, TRUE, 0);
  return gathered;
}

// Counting comes first so the array is sized from it; a failed allocation sets the count to 0,
// which GatherRows turns into the empty status.
void FillRows(ViewDoc front) {
  const EmptyListOnError unfilled;
  const Int32 count = CountAnnotations(front);
  ListRows = NewRows(count);
  ListRowCount = ListRows != nullptr ? count : 0;
  GatherRows(front);
}

void AppendListItem(UInt32 key) {
  const HWND list = ListBox();
  // An error answer from LB_ADDSTRING leaves the item without data rather than writing data to an
  // invalid position.
  const LRESULT position = ::SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(kPlaceholder));
  if (position != LB_ERR && position != LB_ERRSPACE)
    ::SendMessage(list, LB_SETITEMDATA, static_cast<WPARAM>(position), static_cast<LPARAM>(key));
}

// The items and rows are cleared before filling, since FillRows expects both empty;
// OnListSelChange runs outside the error scope, so an error there keeps the new rows.
void RebuildList(ViewDoc document) {
  if (ListOpen != 1 || ListWindow == nullptr) return;
  const frame::FocusBracket focus;
  ::SetFocus(ListWindow->m_hWnd);
  const HWND list = ListBox();
  {
    const EmptyListOnError unfilled;
    ::SendMessage(list, LB_RESETCONTENT, 0, 0);
    ClearListRows();
    const frame::RedrawOff quiet(list);
    BeginFilterPasses();
    if (document != nullptr) {
      const ViewDoc front = AcroView::GetFrontDocument();
      if (front != nullptr) {
        FillRows(front);
      } else {
        // With a document given but no front document, this pass stores nothing; it ends the
        // progress run and selects item 0.
        GatherRows(front);
      }
    } else {
      ShowProgressText(ProgressText::kNoAnnotations, 0);
    }
  }
  ListWindow->OnListSelChange();
}

void RebuildFrontList() {
  const RefillOnError retried;
  RebuildFrontListOnce();
}

void RebuildFrontListOnce() {
  if (ListOpen != 1 || ListWindow == nullptr) return;
  ViewDoc front = nullptr;
  {
    // The rows are of a document or of filters that have changed.
    const EmptyListOnError stale;
    front = AcroView::GetFrontDocument();
  }
  RebuildList(front);
}

// With no rows, there is nothing to shift, and the list is rebuilt whole.
void InsertRow(Int32 page, Int32 index) {
  const HWND list = ListBox();
  {
    const frame::RedrawOff quiet(list);
    if (ListRowCount == 0) {
      RebuildFrontList();
    } else {
      const bool listed = PassesNow(page, index);
      // Every item is deselected first (position -1), so after insertion only the new row is
      // selected.
      if (listed) ::SendMessage(list, LB_SETSEL, FALSE, -1);
      ListRow* rows = NewRows(ListRowCount + 1);
      // The copy is made even when the row is not listed, because the page's later indices still
      // move up by one.
      const Int32 position = InsertRowInto(ListRows, ListRowCount, page, index, listed, rows);
      if (position >= 0) {
        ::SendMessage(list, LB_INSERTSTRING, static_cast<WPARAM>(position), reinterpret_cast<LPARAM>(kPlaceholder));
        ::SendMessage(list, LB_SETITEMDATA, static_cast<WPARAM>(position),
                      static_cast<LPARAM>(ListKey(rows[position])));
        ++ListRowCount;
      }
      // The new rows are held before the old ones go: a free the host refuses
      // leaves them to the list (the host keeps the old block, which is not
      // freed again).
      ListRow* const old = ListRows;
      ListRows = rows;
      if (old != nullptr) AcroSupport::FreeMemory(old);
      if (position >= 0) ::SendMessage(list, LB_SETSEL, TRUE, position);
    }
  }
  TellHost();
}

// With one row or none, the removal may empty the list, and a rebuild is done in place of patching
// it.
void RemoveRow(Int32 page, Int32 index) {
  const HWND list = ListBox();
  if (ListRowCount <= 1) {
    RebuildFrontList();
  } else {
    // In place: the array keeps its room, which FreeListRows gives back.
    const Int32 dropped = RemoveRowIn(ListRows, ListRowCount, page, index);
    if (dropped >= 0) {
      ::SendMessage(list, LB_DELETESTRING, static_cast<WPARAM>(dropped), 0);
      --ListRowCount;
    }
  }
  ::InvalidateRect(list, nullptr, TRUE);
}

// Needed after RemoveRowIn or InsertRowInto has changed indices on the page, because the items
// still carry the keys made from the old indices.
void RenumberPageRows(Int32 page) {
  const HWND list = ListBox();
  {
    const frame::RedrawOff quiet(list);
    for (Int32 i = 0; i < ListRowCount; ++i) {
      if (ListRows[i].page == page)
        ::SendMessage(list, LB_SETITEMDATA, static_cast<WPARAM>(i), static_cast<LPARAM>(ListKey(ListRows[i])));
    }
  }
  TellHost();
}

void RefreshRow(Int32 page, Int32 index) {
  const HWND list = ListBox();
  {
    // The row's text is made from the document when it is drawn: redrawn
    // on every way out, it shows the annotation's title or action as the
    // document has it now.
    const frame::RedrawOff quiet(list);
    for (Int32 i = 0; i < ListRowCount; ++i) {
      if (ListRows[i].page == page && ListRows[i].index == index)
        ::SendMessage(list, LB_SETITEMDATA, static_cast<WPARAM>(i), static_cast<LPARAM>(ListKey(ListRows[i])));
    }
    // Every selected position is selected again before redrawing resumes.
    SelectionBuffer selection(list);
    for (Int32 i = 0; i < selection.Count(); ++i) ::SendMessage(list, LB_SETSEL, TRUE, selection.At(i));
  }
  TellHost();
}

}  // namespace ombra::glintlist
