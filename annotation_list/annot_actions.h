// The list's actions on one annotation of the front document, named by its
// 0-based page number and its index on that page (the two numbers of a
// row): going to it, deleting it, and giving it the current date.
#pragma once

#include "frame/host/host_api.h"

namespace ombra::glintlist {

// 1 while the list's own deletion waits for the host's removal notification
// of the annotation it removes (the removal handler then leaves the rows to
// the deletion, which drops the row itself). Set only while PDModel.RemoveAnnot
// runs, and cleared on every way out of it (frame/scope/call_flag.h),
// whatever the notification did.
extern Int16 OwnDeletePending;

// Turns the front document's page view to the page, makes the annotation
// the host's selection (unless it is already) and brings it into view.
// The annotation is taken inside an exception frame: a host error shows the
// host's text for its code in a host note; the page turn stays.
void GoToAnnotation(Int32 pageNumber, Int32 index);

// Deletes the annotation and its row, unless it is a note that is open
// (the host alert says so) or has no "Open" entry (left silently). A row
// naming no annotation of the front document is left alone.
void DeleteAnnotation(Int32 pageNumber, Int32 index);

// Gives the annotation the current date; a row naming no annotation of the
// front document is left alone.
void StampAnnotationDate(Int32 pageNumber, Int32 index);

// Gives one annotation the current date record (PDModel.SetAnnotDate).
void DateAnnotationNow(Annot annot);

}  // namespace ombra::glintlist
