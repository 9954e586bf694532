// Raising the host's notifications to the handlers that plug-ins registered
// with AcroView.RegisterNotification. Every Raise call runs the handlers
// synchronously, in registration order, inside the operation that causes the
// event; handlers may call back into the viewer and change the document.
#pragma once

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

// The error code passed to the handlers of the next notifications that carry
// one (36, 38, 41); 0 by default. For tests.
void SetNotificationErrorCode(Int32 code);

}  // namespace ombra::viewer
