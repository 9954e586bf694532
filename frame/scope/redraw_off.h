// A window's redrawing switched off for the length of a scope: WM_SETREDRAW
// false when made; on every way out WM_SETREDRAW true again and the whole
// window invalidated (with erasing), so that it draws what changed while
// it could not. A list whose items change one by one is changed under it and
// painted once afterwards.
//
//     {
//       const frame::RedrawOff quiet(list);
//       for (...) ::SendMessage(list, LB_SETSEL, TRUE, i);  // may meet a host error
//     }                                                     // drawn again, whatever happened
//
// Without it, a host error raised between the switching off and the
// switching on left the window unable to paint for good: it drew nothing
// any more, after clicks and resizes too.
//
// A scope that changes nothing of the window itself (the list's Properties,
// which only keeps the list from flickering while the host's dialog runs)
// asks for Repaint::kAfterError: the window is invalidated only when an
// error leaves the scope, as what changed in it is not known then.
//
// For use outside guarded sections (frame/host/guarded_call.h): a host error
// raised while redrawing is off unwinds through the scope and redrawing
// comes back. Scopes may nest: each switches redrawing on at its own end, as
// the window keeps no count (an outer scope goes on with redrawing on).
//
// Host errors: none; the holder makes no host call. A null window holds
// nothing.
#pragma once

#include "frame/scope/give_back.h"
#include "platform/messages.h"
#include "platform/window.h"

namespace ombra::frame {

class RedrawOff {
 public:
  enum class Repaint { kAlways, kAfterError };

  explicit RedrawOff(HWND window, Repaint repaint = Repaint::kAlways) : window_(window), repaint_(repaint) {
    if (window_ != nullptr) ::SendMessage(window_, WM_SETREDRAW, FALSE, 0);
  }
  ~RedrawOff() {
    if (window_ == nullptr) return;
    ::SendMessage(window_, WM_SETREDRAW, TRUE, 0);
    if (repaint_ == Repaint::kAlways || exit_.Unwinding()) ::InvalidateRect(window_, nullptr, TRUE);
  }
  RedrawOff(const RedrawOff&) = delete;
  RedrawOff& operator=(const RedrawOff&) = delete;

 private:
  HWND window_;
  Repaint repaint_;
  UnwindWatch exit_;
};

}  // namespace ombra::frame
