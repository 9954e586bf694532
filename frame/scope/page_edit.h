// A page view's edit bracket held for the length of a scope:
// AcroView.BeginPageEdit when made, AcroView.EndPageEdit on every way out.
//
// For use outside guarded sections (frame/host/guarded_call.h): a host error
// raised inside the bracket unwinds through the scope and the bracket is
// closed. Under an exception frame close it by hand after RunGuarded answers.
//
// Host errors: the constructor lets BeginPageEdit's error pass (no bracket
// is open then); the destructor never lets EndPageEdit's error out: a failed
// close is dropped, unreported, and the bracket stays as the host left it
// (frame/scope/give_back.h).
#pragma once

#include "frame/host/host_api.h"
#include "frame/scope/give_back.h"

namespace ombra::frame {

class PageEditScope {
 public:
  explicit PageEditScope(PageView view) : view_(view) { AcroView::BeginPageEdit(view_); }
  // Takes over a bracket already open, begun inside a guarded section where
  // no holder may live: only closes it.
  struct AlreadyOpen {};
  PageEditScope(PageView view, AlreadyOpen) : view_(view) {}
  ~PageEditScope() {
    GiveBack([this] { AcroView::EndPageEdit(view_); });
  }
  PageEditScope(const PageEditScope&) = delete;
  PageEditScope& operator=(const PageEditScope&) = delete;

 private:
  PageView view_;
};

}  // namespace ombra::frame
