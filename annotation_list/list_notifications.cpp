#include "annotation_list/list_notifications.h"

#include <cstring>

#include "annotation_list/annot_actions.h"
#include "annotation_list/annot_list_settings.h"
#include "annotation_list/date_keeping.h"
#include "annotation_list/list_module.h"
#include "annotation_list/list_repair.h"
#include "annotation_list/list_window.h"
#include "annotation_list/row_model.h"
#include "frame/annot/annot_subtype.h"
#include "frame/host/binding.h"
#include "frame/scope/redraw_off.h"

namespace ombra::glintlist {

namespace {

template <class Handler>
void Register(Int32 selector, Handler* handler) {
  AcroView::RegisterNotification(selector, frame::GetExtensionId(), frame::MakeCallback(handler), nullptr);
}

bool IsNote(Annot annot) { return std::strcmp(frame::AnnotSubtypeText(annot), "Text") == 0; }

// Whether the page belongs to the front document (the rows are its).
bool OnFrontDocument(Page page) {
  const ViewDoc front = AcroView::GetFrontDocument();
  return front != nullptr && PDModel::GetPageDoc(page) == AcroView::GetDocModel(front);
}

// The position of the row of an annotation, or of the first row after it:
// the rows are in document order.
Int32 RowPlace(Int32 page, Int32 index) {
  Int32 place = 0;
  while (place < ListRowCount && ListRows != nullptr &&
         (ListRows[place].page < page || (ListRows[place].page == page && ListRows[place].index < index))) {
    ++place;
  }
  return place;
}

// The row of the annotation, looked up on the page the front document's
// page view shows, is drawn again.
void RefreshShownRow(Annot annot) {
  const ViewDoc front = AcroView::GetFrontDocument();
  if (front == nullptr) return;
  const Page page = AcroView::GetPageViewPage(AcroView::GetPageView(front));
  if (page == nullptr) return;
  RefreshRow(PDModel::GetPageNumber(page), PDModel::GetAnnotIndex(page, annot));
}

}  // namespace

void OnListFrontDocChanged(ViewDoc, void*) { RebuildFrontList(); }

void OnListNotification1(void*) {}

void OnListNotification10(ViewDoc, Atom, void*, void*) {}

// The host has already made the change when these run: until the rows have
// taken it in, a host error fills the list again from the document; after
// that, it leaves the status fields following the rows (list_repair.h).

void OnListAnnotAdded(Page page, Annot annot, Int32 error, void*) {
  if (ListOpen != 1 || error != 0) return;
  RefillOnError unfollowed;
  // Dated first, so that the row is listed exactly when a rebuild would list
  // it (the date filter judges the new date). The annotation the
  // notification names is dated, whichever document it is in.
  DateAnnotationNow(annot);
  if (!OnFrontDocument(page)) return;
  const Int32 pageNumber = PDModel::GetPageNumber(page);
  InsertRow(pageNumber, PDModel::GetAnnotIndex(page, annot));
  unfollowed.Keep();
  const StatusOnError status;
  RenumberPageRows(pageNumber);
  if (ListWindow != nullptr) ListWindow->FollowRowChange(0);
}

void OnListAnnotRemoved(Page page, Int32 index, Int32 error, void*) {
  if (ListOpen != 1 || error != 0) return;
  if (OwnDeletePending != 0) {
    // The list's own deletion drops the row itself.
    OwnDeletePending = 0;
    return;
  }
  RefillOnError unfollowed;
  const Int32 pageNumber = PDModel::GetPageNumber(page);
  if (!OnFrontDocument(page)) return;
  const Int32 place = RowPlace(pageNumber, index);
  {
    const frame::RedrawOff quiet(ListBox());
    RemoveRow(pageNumber, index);
  }
  unfollowed.Keep();
  const StatusOnError status;
  RenumberPageRows(pageNumber);
  if (ListWindow != nullptr) ListWindow->FollowRowChange(place);
}

void OnListAnnotChanged(Annot annot, Atom key, Int32 error, void*) {
  // Date keeping looks neither at the window nor at the error code. The
  // list's own date writes change "M", which no flag watches.
  if (gAnnotListSettings.state != 0) {
    const char* name = Core::StringFromAtom(key);
    if (name != nullptr && KeyRedatesAnnotation(gAnnotListSettings.choice, IsNote(annot), name))
      DateAnnotationNow(annot);
  }
  // The keys behind a row's information text.
  if (ListOpen == 1 && error == 0) {
    const char* name = Core::StringFromAtom(key);
    if (name != nullptr && (std::strcmp(name, "A") == 0 || std::strcmp(name, "T") == 0)) RefreshShownRow(annot);
  }
}

void OnListAnnotWithoutDate(Annot annot, void*) {
  DateRecord date{};
  if (!PDModel::GetAnnotDate(annot, &date)) DateAnnotationNow(annot);
}

Bool16 RegisterAnnotListNotifications() {
  Register(kNotifyFrontDocChanged, &OnListFrontDocChanged);
  Register(kNotifyAppQuit, &OnListNotification1);
  Register(kNotifySelectionMade, &OnListNotification10);
  Register(kNotifyAnnotAdded, &OnListAnnotAdded);
  Register(kNotifyAnnotRemoved, &OnListAnnotRemoved);
  Register(kNotifyAnnotKeyChanged, &OnListAnnotChanged);
  Register(kNotifyAnnotWithoutDate, &OnListAnnotWithoutDate);
  return 1;
}

}  // namespace ombra::glintlist
