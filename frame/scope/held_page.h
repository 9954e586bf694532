// A page of a document held for the length of a scope: acquired with
// PDModel.AcquirePage, given back with PDModel.ReleasePage on every way out.
//
// For use outside guarded sections (frame/host/guarded_call.h): a host error
// raised while the page is held unwinds through the scope and the page is
// released. Under an exception frame the destructor would be skipped; there
// acquire and release by hand and release after RunGuarded answers.
//
// Host errors: the constructor lets AcquirePage's error pass (nothing is held
// then); the destructor never lets ReleasePage's error out: a failed release
// is dropped, unreported, and the host keeps the page (frame/scope/give_back.h).
#pragma once

#include "frame/host/host_api.h"
#include "frame/scope/give_back.h"

namespace ombra::frame {

class HeldPage {
 public:
  HeldPage(Doc document, Int32 pageNumber) : page_(PDModel::AcquirePage(document, pageNumber)) {}
  ~HeldPage() {
    if (page_ != nullptr) GiveBack([this] { PDModel::ReleasePage(page_); });
  }
  HeldPage(const HeldPage&) = delete;
  HeldPage& operator=(const HeldPage&) = delete;

  Page Get() const { return page_; }
  operator Page() const { return page_; }

 private:
  Page page_;
};

}  // namespace ombra::frame
