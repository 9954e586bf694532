// glintlist32's host notifications: the open list following the front
// document and its annotations, and date keeping.
#pragma once

#include "frame/host/host_api.h"

namespace ombra::glintlist {

// The notification hook of the setup record: registers the handlers below in
// their order with AcroView.RegisterNotification and answers true.
Bool16 RegisterAnnotListNotifications();

// Selector 2: while the list is open, rebuild it for the front document.
void OnListFrontDocChanged(ViewDoc front, void* clientData);

// 1 and 10: registered, with nothing to do.
void OnListNotification1(void* clientData);
void OnListNotification10(ViewDoc doc, Atom type, void* data, void* clientData);

// 36: while the list is open and the error code is 0, the added annotation
// gets the current date and, when its page is the front document's, a row
// (placed and selected as the filters allow; the page's rows renumbered).
// A host error before the row is placed empties the list (list_repair.h).
void OnListAnnotAdded(Page page, Annot annot, Int32 error, void* clientData);

// 38: while the list is open and the error code is 0, the list's own
// deletion (OwnDeletePending) is acknowledged and nothing else changes;
// otherwise, on the front document, the removed annotation's row goes and
// the page's later rows are renumbered. A host error before the row is
// dropped empties the list (list_repair.h).
void OnListAnnotRemoved(Page page, Int32 index, Int32 error, void* clientData);

// 41: a key of an annotation changed. With `state` non-zero, a key that a
// flag of `choice` watches for the annotation's kind gives it the current
// date (date_keeping.h). While the list is open and the error code is 0,
// a change of "A" or "T" redraws the annotation's row, its index looked up
// on the page the front document shows.
void OnListAnnotChanged(Annot annot, Atom key, Int32 error, void* clientData);

// 39: an annotation without a date gets the current date, whether the list
// is open or not.
void OnListAnnotWithoutDate(Annot annot, void* clientData);

}  // namespace ombra::glintlist
