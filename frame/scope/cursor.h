// The cursor kept for the length of a scope: read with AcroView.GetCursor
// when made, set back with AcroView.SetCursor on every way out. Set() and
// ShowWait() change it in between (as often as needed).
//
// For use outside guarded sections (frame/host/guarded_call.h): a host error
// raised inside the scope unwinds through it and the cursor shown before
// comes back.
//
// Host errors: the constructor lets GetCursor's error pass (nothing changed
// then); Set() and ShowWait() let GetStockCursor's and SetCursor's errors
// pass; the destructor sets back as frame/scope/give_back.h says.
#pragma once

#include "frame/host/host_api.h"
#include "frame/scope/give_back.h"

namespace ombra::frame {

class CursorScope {
 public:
  CursorScope() : saved_(AcroView::GetCursor()) {}
  ~CursorScope() noexcept(false) {
    exit_.Run([this] { AcroView::SetCursor(saved_); });
  }
  CursorScope(const CursorScope&) = delete;
  CursorScope& operator=(const CursorScope&) = delete;

  void Set(HCURSOR cursor) { AcroView::SetCursor(cursor); }
  // The host's wait cursor (stock cursor kStockWaitCursor).
  void ShowWait() { Set(AcroView::GetStockCursor(kStockWaitCursor)); }

 private:
  GiveBackOnExit exit_;
  HCURSOR saved_;
};

}  // namespace ombra::frame
