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

// 41: a key of an annotation changed. With `state` non-zero, a key that a
// flag of `choice` watches for the annotation's kind gives it the current
// date (date_keeping.h).
void OnListAnnotChanged(Annot annot, Atom key, Int32 error, void* clientData);

// 39: an annotation without a date gets the current date, whether the list
// is open or not.
void OnListAnnotWithoutDate(Annot annot, void* clientData);

}  // namespace ombra::glintlist
