// Raising the host's notifications to the handlers that plug-ins registered
// with AcroView.RegisterNotification. Every Raise call runs the handlers
// synchronously, in registration order, inside the operation that causes the
// event; handlers may call back into the viewer and change the document.
#pragma once

#include <vector>

#include "frame/host/host_api.h"

namespace ombra::viewer {

void RaiseAppQuit();
void RaiseFrontDocChanged(ViewDoc front);
void RaiseSelectionCleared(ViewDoc doc);
void RaiseSelectionMade(ViewDoc doc, Atom type, void* data);
void RaisePageViewDrawn(PageView view);
void RaiseAnnotAdded(Page page, Annot annot);
void RaiseAnnotRemoved(Page page, Int32 index);
void RaiseAnnotWithoutDate(Annot annot);
void RaiseAnnotKeyChanged(Annot annot, Atom key);

// A handler's failure (a host error it left unhandled) is reported by the
// dispatcher and the next handler runs. A handler registered while a
// notification is being raised runs from the next one on. Nested raising
// (a handler causing another notification) is allowed up to a depth of 16;
// deeper notifications are dropped with a reported failure.

// The error code passed to the handlers of the next notifications that carry
// one (36, 38, 41); 0 by default. For tests.
void SetNotificationErrorCode(Int32 code);
Int32 NotificationErrorCode();

// The handlers registered for a selector, in registration order (tests).
struct NotificationHandler {
  Int32 selector = 0;
  ExtensionId extension = 0;
  Callback callback = 0;
  void* clientData = nullptr;
};
std::vector<NotificationHandler> NotificationHandlers(Int32 selector);

// Drops the handlers of an extension whose library is being unloaded.
void ForgetNotificationsOf(ExtensionId extension);

}  // namespace ombra::viewer
