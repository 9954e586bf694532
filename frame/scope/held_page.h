// A page of a document held for the length of a scope: acquired with
// PDModel.AcquirePage, given back with PDModel.ReleasePage on every way out.
//
// For use outside guarded sections (frame/host/guarded_call.h): a host error
// raised while the page is held unwinds through the scope and the page is
// released. Under an exception frame the destructor would be skipped; there
// acquire and release by hand and release after RunGuarded answers.
//
// Host errors: the constructor lets AcquirePage's error pass (nothing is held
// then); the destructor lets ReleasePage's error pass on a normal exit and
// drops it while another error unwinds (frame/scope/give_back.h).
#pragma once

#include "frame/host/host_api.h"
#include "frame/scope/give_back.h"

namespace ombra::frame {

class HeldPage {
 public:
  HeldPage(Doc document, Int32 pageNumber) : page_(PDModel::AcquirePage(document, pageNumber)) {}
  ~HeldPage() noexcept(false) {
    if (page_ != nullptr) exit_.Run([this] { PDModel::ReleasePage(page_); });
  }
  HeldPage(const HeldPage&) = delete;
  HeldPage& operator=(const HeldPage&) = delete;

  Page Get() const { return page_; }
  operator Page() const { return page_; }

 private:
  GiveBackOnExit exit_;
  Page page_;
};

}  // namespace ombra::frame
