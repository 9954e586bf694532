// Menus and menu items acquired from the host (or made by NewMenu), given
// back with ReleaseMenu / ReleaseMenuItem on every way out of the procedure
// that holds them, the failing ways included.
//
// Host errors: a release that raises is dropped, unreported, and the host
// keeps its reference; the error never leaves the destructor
// (frame/scope/give_back.h).
#pragma once

#include "frame/host/host_api.h"
#include "frame/scope/give_back.h"

namespace ombra::frame {

class HeldMenu {
 public:
  explicit HeldMenu(Menu menu = nullptr) : menu_(menu) {}
  ~HeldMenu() {
    if (menu_ != nullptr) GiveBack([this] { AcroView::ReleaseMenu(menu_); });
  }
  HeldMenu(const HeldMenu&) = delete;
  HeldMenu& operator=(const HeldMenu&) = delete;
  Menu get() const { return menu_; }
  // Hands the menu over (to the caller that gives it back); the holder holds
  // nothing after.
  Menu Release() {
    const Menu menu = menu_;
    menu_ = nullptr;
    return menu;
  }

 private:
  Menu menu_;
};

class HeldMenuItem {
 public:
  explicit HeldMenuItem(MenuItem item = nullptr) : item_(item) {}
  ~HeldMenuItem() {
    if (item_ != nullptr) GiveBack([this] { AcroView::ReleaseMenuItem(item_); });
  }
  HeldMenuItem(const HeldMenuItem&) = delete;
  HeldMenuItem& operator=(const HeldMenuItem&) = delete;
  MenuItem get() const { return item_; }

 private:
  MenuItem item_;
};

}  // namespace ombra::frame
