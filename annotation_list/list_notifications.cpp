#include "annotation_list/list_notifications.h"

#include <cstring>

#include "annotation_list/annot_list_settings.h"
#include "annotation_list/date_keeping.h"
#include "annotation_list/list_module.h"
#include "annotation_list/row_model.h"
#include "frame/annot/annot_stamp.h"
#include "frame/host/binding.h"

namespace ombra::glintlist {

namespace {

template <class Handler>
void Register(Int32 selector, Handler* handler) {
  AcroView::RegisterNotification(selector, frame::GetExtensionId(), frame::MakeCallback(handler), nullptr);
}

bool IsNote(Annot annot) {
  const char* subtype = Core::StringFromAtom(PDModel::GetAnnotSubtype(annot));
  return subtype != nullptr && std::strcmp(subtype, "Text") == 0;
}

// Gives the annotation the current date (one write).
void DateNow(Annot annot) {
  DateRecord now{};
  if (frame::CurrentDateRecord(&now)) PDModel::SetAnnotDate(annot, &now);
}

}  // namespace

void OnListFrontDocChanged(ViewDoc, void*) {
  if (ListOpen == 1) RebuildList(AcroView::GetFrontDocument());
}

void OnListNotification1(void*) {}

void OnListNotification10(ViewDoc, Atom, void*, void*) {}

void OnListAnnotChanged(Annot annot, Atom key, Int32 /*error*/, void*) {
  // Date keeping looks neither at the window nor at the error code. The
  // list's own date writes change "M", which no flag watches.
  if (gAnnotListSettings.state != 0) {
    const char* name = Core::StringFromAtom(key);
    if (name != nullptr && KeyRedatesAnnotation(gAnnotListSettings.choice, IsNote(annot), name)) DateNow(annot);
  }
}

void OnListAnnotWithoutDate(Annot annot, void*) {
  DateRecord date{};
  if (!PDModel::GetAnnotDate(annot, &date)) DateNow(annot);
}

Bool16 RegisterAnnotListNotifications() {
  Register(kNotifyFrontDocChanged, &OnListFrontDocChanged);
  Register(kNotifyAppQuit, &OnListNotification1);
  Register(kNotifySelectionMade, &OnListNotification10);
  Register(kNotifyAnnotKeyChanged, &OnListAnnotChanged);
  Register(kNotifyAnnotWithoutDate, &OnListAnnotWithoutDate);
  return 1;
}

}  // namespace ombra::glintlist
