// The host's wait cursor shown for the length of a scope: the cursor shown
// before is read (AcroView.GetCursor), the wait cursor set
// (AcroView.GetStockCursor, AcroView.SetCursor), and the cursor of before
// set again on every way out.
//
// For use outside guarded sections (frame/host/guarded_call.h): a host error
// raised while the wait cursor shows unwinds through the scope and the
// cursor of before comes back.
//
// Host errors: the constructor lets its calls' errors pass (the cursor has
// not changed then); the destructor never lets SetCursor's error out: a
// failed setting back is dropped, unreported, and the cursor stays as the
// host left it (frame/scope/give_back.h).
#pragma once

#include "frame/host/host_api.h"
#include "frame/scope/give_back.h"

namespace ombra::frame {

class WaitCursorScope {
 public:
  WaitCursorScope() : saved_(AcroView::GetCursor()) {
    AcroView::SetCursor(AcroView::GetStockCursor(kStockWaitCursor));
  }
  ~WaitCursorScope() {
    GiveBack([this] { AcroView::SetCursor(saved_); });
  }
  WaitCursorScope(const WaitCursorScope&) = delete;
  WaitCursorScope& operator=(const WaitCursorScope&) = delete;

 private:
  HCURSOR saved_;
};

}  // namespace ombra::frame
