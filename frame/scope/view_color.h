// A page view's drawing colour kept for the length of a scope: read with
// AcroView.GetPageViewColor when made, set back with
// AcroView.SetPageViewColor on every way out. Set() changes the colour in
// between (as often as needed).
//
// For use outside guarded sections (frame/host/guarded_call.h): a host error
// raised inside the scope unwinds through it and the colour is set back.
//
// Host errors: the constructor lets GetPageViewColor's error pass (nothing
// changed then); Set() lets SetPageViewColor's error pass; the destructor
// never lets it out: a failed setting back is dropped, unreported, and the
// view keeps the colour it has (frame/scope/give_back.h).
#pragma once

#include "frame/host/host_api.h"
#include "frame/scope/give_back.h"

namespace ombra::frame {

class ViewColorScope {
 public:
  explicit ViewColorScope(PageView view) : view_(view) { AcroView::GetPageViewColor(view_, &saved_); }
  ~ViewColorScope() {
    GiveBack([this] { AcroView::SetPageViewColor(view_, &saved_); });
  }
  ViewColorScope(const ViewColorScope&) = delete;
  ViewColorScope& operator=(const ViewColorScope&) = delete;

  void Set(const Color& color) { AcroView::SetPageViewColor(view_, &color); }
  // The colour the view had when the scope began.
  const Color& Saved() const { return saved_; }

 private:
  PageView view_;
  Color saved_{};
};

}  // namespace ombra::frame
