// Drawing in a page view with the platform's graphics: the page view's port
// (its first word is the view's window) held for the length of a scope, and
// the keyboard focus lent to that window while the plug-in draws.
//
// For use outside guarded sections (frame/host/guarded_call.h): a host error
// raised while the port is held unwinds through the scope and the port is
// released.
//
// Host errors: the constructor lets AcquirePageViewPort's error pass (the
// focus is where it was, no port is held); the destructor never lets
// ReleasePageViewPort's error out: a failed release is dropped, unreported,
// and the host keeps the port (frame/scope/give_back.h). Giving the focus
// back runs the focus handlers of the window that gets it; a host error
// raised there is the host's guard's to report (platform/modeless.h,
// SetMessageGuard) and is dropped here when it still arrives.
#pragma once

#include "frame/host/host_api.h"
#include "platform/handles.h"

namespace ombra::frame {

class HeldPagePort {
 public:
  enum class Focus { kKeep, kLendToPortWindow };

  // Acquires the port (AcroView.AcquirePageViewPort). With
  // kLendToPortWindow the window that has the focus is kept and the port's
  // window gets it.
  HeldPagePort(PageView view, Focus focus);
  // Gives the focus back (when lent) and releases the port; never raises.
  ~HeldPagePort();
  HeldPagePort(const HeldPagePort&) = delete;
  HeldPagePort& operator=(const HeldPagePort&) = delete;

  // The port's window; null when the host gave no port or a port without one.
  HWND Window() const;

 private:
  PageView view_;
  void* port_;
  bool focusLent_;
  HWND keptFocus_ = nullptr;
};

}  // namespace ombra::frame
