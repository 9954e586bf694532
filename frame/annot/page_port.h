// Drawing in a page view with the platform's graphics: the page view's port
// (its first word is the view's window) held for the length of a scope, and
// the keyboard focus lent to that window while the plug-in draws.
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
  // Gives the focus back (when lent) and releases the port.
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
