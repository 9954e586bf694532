#include "annotation_list/list_notifications.h"

#include "annotation_list/list_module.h"
#include "annotation_list/row_model.h"
#include "frame/host/binding.h"

namespace ombra::glintlist {

namespace {

template <class Handler>
void Register(Int32 selector, Handler* handler) {
  AcroView::RegisterNotification(selector, frame::GetExtensionId(), frame::MakeCallback(handler), nullptr);
}

}  // namespace

void OnListFrontDocChanged(ViewDoc, void*) {
  if (ListOpen == 1) RebuildList(AcroView::GetFrontDocument());
}

Bool16 RegisterAnnotListNotifications() {
  Register(kNotifyFrontDocChanged, &OnListFrontDocChanged);
  return 1;
}

}  // namespace ombra::glintlist
