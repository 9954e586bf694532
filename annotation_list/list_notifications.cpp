#include "annotation_list/list_notifications.h"

#include <cstring>

#include "annotation_list/annot_list_settings.h"
#include "annotation_list/date_keeping.h"
#include "frame/annot/annot_stamp.h"
#include "frame/host/binding.h"

namespace ombra::glintlist {

namespace {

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
  const ExtensionId id = frame::GetExtensionId();
  AcroView::RegisterNotification(kNotifyAppQuit, id, frame::MakeCallback(&OnListNotification1), nullptr);
  AcroView::RegisterNotification(kNotifySelectionMade, id, frame::MakeCallback(&OnListNotification10), nullptr);
  AcroView::RegisterNotification(kNotifyAnnotKeyChanged, id, frame::MakeCallback(&OnListAnnotChanged), nullptr);
  AcroView::RegisterNotification(kNotifyAnnotWithoutDate, id, frame::MakeCallback(&OnListAnnotWithoutDate),
                                 nullptr);
  return 1;
}

}  // namespace ombra::glintlist
