// The cursor kept for the length of a scope: the cursor shown before is read
// (AcroView.GetCursor) when the scope begins and set again on every way
// out. CursorScope changes the cursor in between as often as needed
// (Set, ShowWait); WaitCursorScope shows the host's wait cursor
// (AcroView.GetStockCursor, AcroView.SetCursor) from its beginning.
//
// For use outside guarded sections (frame/host/guarded_call.h): a host error
// raised while the scope lasts unwinds through it and the cursor of before
// comes back.
//
// Host errors: the constructors, Set and ShowWait let their calls' errors
// pass (the cursor has not changed then); the destructor never lets
// SetCursor's error out: a failed setting back is dropped, unreported, and
// the cursor stays as the host left it (frame/scope/give_back.h).
#pragma once

#include "frame/host/host_api.h"
#include "frame/scope/give_back.h"

namespace ombra::frame {

class CursorScope {
 public:
  CursorScope() : saved_(AcroView::GetCursor()) {}
  ~CursorScope() {
    GiveBack([this] { AcroView::SetCursor(saved_); });
  }
  CursorScope(const CursorScope&) = delete;
  CursorScope& operator=(const CursorScope&) = delete;

  void Set(HCURSOR cursor) { AcroView::SetCursor(cursor); }
  // The host's wait cursor (stock cursor kStockWaitCursor).
  void ShowWait() { Set(AcroView::GetStockCursor(kStockWaitCursor)); }

 private:
  HCURSOR saved_;
};

class WaitCursorScope : public CursorScope {
 public:
  WaitCursorScope() { ShowWait(); }
};

}  // namespace ombra::frame
