// A text selection a plug-in made (PDModel.NewTextSelectionFromRect,
// NewTextSelection) held until it is handed to the host: destroyed with
// PDModel.DestroyTextSelection on every way out, unless Release() gave it
// away first (AcroView.SetSelection takes it over once it returns).
//
// For use outside guarded sections (frame/host/guarded_call.h): a host error
// raised while the selection is held unwinds through the scope and the
// selection is destroyed.
//
// Host errors: Reset lets DestroyTextSelection's error pass (the new
// selection is held by then); the destructor never lets it out: a failed
// destruction is dropped, unreported, and the host keeps the selection
// (frame/scope/give_back.h).
#pragma once

#include "frame/host/host_api.h"
#include "frame/scope/give_back.h"

namespace ombra::frame {

class HeldTextSelection {
 public:
  // Holds `selection` (null: nothing).
  explicit HeldTextSelection(TextSelection selection = nullptr) : selection_(selection) {}
  ~HeldTextSelection() {
    if (selection_ != nullptr) GiveBack([this] { PDModel::DestroyTextSelection(selection_); });
  }
  HeldTextSelection(const HeldTextSelection&) = delete;
  HeldTextSelection& operator=(const HeldTextSelection&) = delete;

  TextSelection Get() const { return selection_; }

  // Holds `selection` instead, destroying the one held before (now, on the
  // normal way: a failure of that goes to the caller).
  void Reset(TextSelection selection) {
    TextSelection old = selection_;
    selection_ = selection;
    if (old != nullptr && old != selection) PDModel::DestroyTextSelection(old);
  }

  // Hands the selection over; the holder holds nothing after.
  TextSelection Release() {
    TextSelection selection = selection_;
    selection_ = nullptr;
    return selection;
  }

 private:
  TextSelection selection_;
};

}  // namespace ombra::frame
