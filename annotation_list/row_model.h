// The row model: the rows of the list (list_module.h), parallel to the list
// box items, filled by a count pass and a gather pass over the front
// document, rebuilt whole, or changed one annotation at a time as the host
// reports additions and removals. There is no sorting: the order is the
// document's.
#pragma once

#include "frame/host/host_api.h"

namespace ombra::glintlist {

// The count pass: the number of annotations passing the filters; notes
// every subtype met in the subtype table and sets AnnotsSeen. Shows
// "Counting: n" after each page once more than 125 were seen or passed.
Int32 CountAnnotations(ViewDoc document);

// The gather pass: fills ListRows (allocated by the caller for
// ListRowCount rows; never more are stored) and appends one list box item
// per row; selects item 0. Answers the number of rows stored.
Int32 GatherRows(ViewDoc document);

// Fills the emptied list (no rows held, no items) from `front`: the count
// pass, the rows allocated for its result, the gather pass. A host error
// raised on the way leaves the list empty and whole (no rows, no items, the
// status "No annotations found.", drawn again) and goes on to the caller.
void FillRows(ViewDoc front);

// Appends a placeholder item at the end of the list box with `key` as its
// data.
void AppendListItem(UInt32 key);

// Empties and refills the open list from the front document (nothing when
// the list is not open); without a document the list is empty and says
// "No annotations found.". A host error raised before the rows are filled
// leaves the list empty and whole (list_repair.h) and goes on to the caller;
// one raised by the status refresh after them leaves the rows.
void RebuildList(ViewDoc document);

// RebuildList for the document AcroView.GetFrontDocument answers, for the
// callers whose rows no longer follow the document or the filters. A host
// error that breaks it off fills the list once more from the document
// (RefillOnError, list_repair.h) before the error goes on.
void RebuildFrontList();

// RebuildFrontList without that second try: when a host error breaks it
// off, the list is emptied before the error goes on.
void RebuildFrontListOnce();

// A row for an annotation the host has just added at `index` on `page`:
// the rows of the page from that index on move up by one; the new row is
// placed in document order and selected when it passes the filters.
void InsertRow(Int32 page, Int32 index);

// Drops the row of the annotation that was at `index` on `page` (when it is
// listed); the rows of the page above it move down by one. Its callers hold
// the list box's redrawing off around it (frame/scope/redraw_off.h) and
// give the items their keys afterwards (RenumberPageRows).
void RemoveRow(Int32 page, Int32 index);

// Gives the list box items of the page's rows their current keys and
// redraws the list.
void RenumberPageRows(Int32 page);

// Redraws the row of one annotation whose title or action changed.
void RefreshRow(Int32 page, Int32 index);

}  // namespace ombra::glintlist
