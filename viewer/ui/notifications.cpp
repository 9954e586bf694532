/*
 * Delivers host notifications to the handlers that plug-ins register. RegisterNotification appends
 * each handler to one list in the UI state. Each Raise function takes a snapshot of the handlers
 * for its selector and calls them one by one through the dispatcher, while a shared depth counter
 * limits nested raising. The annotation notifications also pass the test error code, read once
 * when the raising starts. ForgetNotificationsOf removes an extension's handlers when its library
 * is unloaded.
 */
#include "viewer/ui/notifications.h"

#include <string>

#include "viewer/core/callbacks.h"
#include "viewer/core/host_error.h"
#include "viewer/core/op_impls.h"
#include "viewer/core/plugin_loader.h"
#include "viewer/core/viewer_state.h"
#include "viewer/ui/alerts.h"
#include "viewer/ui/ui_state.h"

namespace ombra::viewer {

namespace {

// The limit on notificationDepth: sixteen nested raisings run, and the seventeenth is dropped.
constexpr int kMaxDepth = 16;

// Runs every handler registered for the selector when the raising starts,
// in registration order; `call` calls one handler's procedure.
template <class Handler, class Call>
void Raise(Int32 selector, Call call) {
  UiState& ui = Ui();
  // Checked before the snapshot and the increment, so a dropped notification leaves the depth as
  // it was.
  if (ui.notificationDepth >= kMaxDepth) {
    ReportHostFailure("notification " + std::to_string(selector),
                      "notifications nested too deeply; this one was dropped");
    return;
  }
  // A copy, not a reference: handlers registered or forgotten by a running handler do not change
  // this raising.
  const std::vector<NotificationHandler> handlers = NotificationHandlers(selector);
  ++ui.notificationDepth;
  // The guard undoes the increment on every way out of the loop, including an exception that
  // leaves it; otherwise the depth would creep up to the limit.
  struct DepthGuard {
    ~DepthGuard() { --Ui().notificationDepth; }
  } guard;
  for (const NotificationHandler& handler : handlers) {
    auto proc = CallbackAs<Handler>(handler.callback);
    // CallbackAs yields null for a callback whose library is gone, so that entry is skipped.
    if (proc == nullptr) continue;  // its library is gone
    // Dispatch reports a handler's failure and returns, so the remaining handlers still run.
    Dispatch("the handler of notification " + std::to_string(selector) + " of " +
                 ExtensionLabel(handler.extension),
             [&] { call(proc, handler.clientData); });
  }
}

Int32 InjectedErrorCode() { return Ui().notificationErrorCode; }

}  // namespace

std::vector<NotificationHandler> NotificationHandlers(Int32 selector) {
  std::vector<NotificationHandler> found;
  for (const NotificationHandler& handler : Ui().handlers) {
    if (handler.selector == selector) found.push_back(handler);
  }
  return found;
}

void ForgetNotificationsOf(ExtensionId extension) {
  // Matches the registering extension or the extension that owns the callback, so a handler
  // registered under another extension id but pointing into the unloaded library is dropped as
  // well.
  std::erase_if(Ui().handlers, [&](const NotificationHandler& h) {
    return h.extension == extension || CallbackExtension(h.callback) == extension;
  });
}

void SetNotificationErrorCode(Int32 code) { Ui().notificationErrorCode = code; }

Int32 NotificationErrorCode() { return Ui().notificationErrorCode; }

void RaiseAppQuit() {
  Raise<AppQuitHandler>(kNotifyAppQuit, [](auto proc, void* data) { proc(data); });
}

void RaiseFrontDocChanged(ViewDoc front) {
  Raise<FrontDocChangedHandler>(kNotifyFrontDocChanged,
                                [&](auto proc, void* data) { proc(front, data); });
}

void RaiseSelectionCleared(ViewDoc doc) {
  Raise<SelectionClearedHandler>(kNotifySelectionCleared,
                                 [&](auto proc, void* data) { proc(doc, data); });
}

void RaiseSelectionMade(ViewDoc doc, Atom type, void* selection) {
  Raise<SelectionMadeHandler>(kNotifySelectionMade,
                              [&](auto proc, void* data) { proc(doc, type, selection, data); });
}

void RaisePageViewDrawn(PageView view) {
  Raise<PageViewDrawnHandler>(kNotifyPageViewDrawn, [&](auto proc, void* data) { proc(view, data); });
}

void RaiseAnnotAdded(Page page, Annot annot) {
  // Read once before any handler runs, so a handler that changes the code affects only later
  // notifications.
  const Int32 error = InjectedErrorCode();
  Raise<AnnotAddedHandler>(kNotifyAnnotAdded,
                           [&](auto proc, void* data) { proc(page, annot, error, data); });
}

void RaiseAnnotRemoved(Page page, Int32 index) {
  const Int32 error = InjectedErrorCode();
  Raise<AnnotRemovedHandler>(kNotifyAnnotRemoved,
                             [&](auto proc, void* data) { proc(page, index, error, data); });
}

void RaiseAnnotWithoutDate(Annot annot) {
  Raise<AnnotWithoutDateHandler>(kNotifyAnnotWithoutDate,
                                 [&](auto proc, void* data) { proc(annot, data); });
}

void RaiseAnnotKeyChanged(Annot annot, Atom key) {
  const Int32 error = InjectedErrorCode();
  Raise<AnnotKeyChangedHandler>(kNotifyAnnotKeyChanged,
                                [&](auto proc, void* data) { proc(annot, key, error, data); });
}

namespace impl::AcroView {

Bool16 RegisterNotification(Int32 selector, ExtensionId extension, Callback handler,
                            void* clientData) {
  // Only the callback is checked; the selector is not, and a duplicate registration is appended
  // again and then runs twice.
  if (CallbackProc(handler) == nullptr) {
    RaiseHostError(kErrBadArgument, "AcroView.RegisterNotification: not a callback");
  }
  Ui().handlers.push_back(NotificationHandler{selector, extension, handler, clientData});
  return 1;
}

}  // namespace impl::AcroView

}  // namespace ombra::viewer
