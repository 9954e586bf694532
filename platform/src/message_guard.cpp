// The host's guard around the platform's deliveries into window code: each
// painting, each step of a user, and each message to a window's
// class-library object (modeless.h, SetMessageGuard).
//
// A window procedure is a boundary: what its code raises (a host error of
// a plug-in's message handler) is the host's to report, once, as it reports
// a failing callback; it never travels into the code that sent the message,
// which may be a destructor giving the focus back, or another plug-in's
// drawing. Without a guard (the platform on its own) a delivery runs plain.
#include <string>

#include "internal.h"
#include "platform/modeless.h"
#include "platform/wnd.h"

namespace platform::internal {

bool RunGuarded(const std::string& what, void (*call)(void*), void* context) {
  MessageGuard guard = Lasting().messageGuard;
  if (guard == nullptr) {
    call(context);
    return true;
  }
  return guard(what, call, context);
}

LRESULT DeliverToObject(HWND window, CWnd* object, UINT message, WPARAM wParam, LPARAM lParam) {
  if (Lasting().messageGuard == nullptr) return object->WindowProc(message, wParam, lParam);
  struct Delivery {
    CWnd* object;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    LRESULT result;
  } delivery{object, message, wParam, lParam, 0};
  const Window* target = FindWindow(window);
  const bool delivered = RunGuarded(
      "the window " + QuoteText(target != nullptr ? target->text : std::string()) + " (message " +
          std::to_string(message) + ")",
      [](void* context) {
        Delivery* d = static_cast<Delivery*>(context);
        d->result = d->object->WindowProc(d->message, d->wParam, d->lParam);
      },
      &delivery);
  if (delivered) return delivery.result;
  // A window whose creation failed in its handler is not made.
  return message == WM_CREATE ? -1 : 0;
}

}  // namespace platform::internal

namespace platform {

void SetMessageGuard(MessageGuard guard) { internal::Lasting().messageGuard = guard; }

}  // namespace platform
