#include "frame/annot/page_port.h"

#include "frame/scope/give_back.h"
#include "platform/window.h"

namespace ombra::frame {

HeldPagePort::HeldPagePort(PageView view, Focus focus)
    : view_(view), port_(nullptr), focusLent_(focus == Focus::kLendToPortWindow) {
  if (focusLent_) keptFocus_ = ::GetFocus();
  port_ = AcroView::AcquirePageViewPort(view);
  if (focusLent_ && Window() != nullptr) ::SetFocus(Window());
}

HeldPagePort::~HeldPagePort() {
  // The window that gets the focus back runs its focus handlers, which may
  // call the host (the annotation list refreshes its status then).
  if (focusLent_) GiveBack([this] { ::SetFocus(keptFocus_); });
  if (port_ != nullptr) GiveBack([this] { AcroView::ReleasePageViewPort(view_, port_); });
}

HWND HeldPagePort::Window() const {
  // The port record's first word is the page view's window.
  return port_ != nullptr ? *static_cast<HWND*>(port_) : nullptr;
}

}  // namespace ombra::frame
