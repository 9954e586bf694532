// glintlist32's host notifications: the open list follows the front
// document. (The handlers of annotation changes and date keeping join
// RegisterAnnotListNotifications in their order.)
#pragma once

#include "frame/host/host_api.h"

namespace ombra::glintlist {

// The notification hook of the setup record: registers the handlers with
// AcroView.RegisterNotification; answers true.
Bool16 RegisterAnnotListNotifications();

// Selector 2: while the list is open, rebuild it for the front document.
void OnListFrontDocChanged(ViewDoc front, void* clientData);

}  // namespace ombra::glintlist
