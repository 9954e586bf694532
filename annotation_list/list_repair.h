// What a host error that breaks into a change of the list leaves behind: a
// list whose items are its rows, whose rows name annotations of the front
// document, and whose status fields describe the items.
//
// Four guards, for use outside guarded sections (frame/host/guarded_call.h),
// each doing its work only while a host error unwinds through its scope; the
// error then goes on to the host's dispatcher, which reports it once. Three
// are here; the fourth, the opening's, is CloseListWindowAfterError
// (list_window.h), which ExecuteOpenList runs through frame::UndoOnUnwind: a
// window whose opening could not fill it is emptied and closed again.
//   - RefillOnError, where a change the list follows was broken off before
//     the rows took it in: the front document or the filters changed (a
//     rebuild), an annotation added or removed by another program (a
//     notification handler before its row change is made). The list is
//     filled again from the document, by the same count and gather passes
//     as a rebuild (RefillList), so that it lists the annotations the
//     document has; when the host breaks that off too, the list is emptied.
//   - EmptyListOnError, where the rows may no longer follow the document and
//     no second try is made: a rebuild between emptying and refilling (the
//     refill itself among them). The list is emptied (EmptyList).
//   - StatusOnError, where the rows follow the document but the status
//     fields may not follow the rows or the selection: a deletion half done,
//     an action, a status refresh or a Select All broken off after the rows
//     or the selection changed. The items' keys are set from the rows and
//     the status fields written again, without the host
//     (ShowStatusWithoutHost).
// None of them switches the list box's redrawing: whoever switches it off
// holds it through frame::RedrawOff (frame/scope/redraw_off.h), which gives
// it back on every way out; a guard marks the list it repaired to be drawn
// whole. Nothing here calls the host but the free of the rows and the
// refill, whose failures are dropped (frame/scope/give_back.h) after
// emptying the list: the host keeps a block it refused, the list is empty
// either way. The refill's error is not reported: the error that broke off
// the change is, once.
#pragma once

#include "frame/host/host_api.h"
#include "frame/scope/give_back.h"

namespace ombra::glintlist {

// The list box emptied and drawn again, no rows held (AcroSupport.FreeMemory,
// raising), "No annotations found." in the status fields. The rows are given
// up even without a window.
void EmptyList();

// The status fields from the list box's selection, without the host: one
// selected item gives "Item K of N" and its page item number, more give
// "N Items Selected"; with none selected item 0 is selected first; an empty
// list says "No annotations found.". Nothing without a window.
void ShowStatusWithoutHost();

// The open list filled again from the front document (rows, items, the
// status fields from a selection of item 0), as RebuildFrontListOnce does;
// a host error that breaks it off leaves the list emptied and goes on.
// Without an open list window, the list is emptied.
void RefillList();

// Keep(): the rows follow the document again, an error from here on keeps
// them.
class RefillOnError : public frame::UndoOnUnwind<void (*)()> {
 public:
  RefillOnError() : UndoOnUnwind(&RefillList) {}
};

class EmptyListOnError : public frame::UndoOnUnwind<void (*)()> {
 public:
  EmptyListOnError() : UndoOnUnwind(&EmptyList) {}
};

class StatusOnError : public frame::UndoOnUnwind<void (*)()> {
 public:
  StatusOnError();
};

}  // namespace ombra::glintlist
