// The host's progress monitor as the text scans drive it: begun with the
// number of selected words, told each word processed, ended once. Without a
// monitor (the host answers none) nothing is called; a procedure the record
// does not hold is not called either. A monitor still begun when the scan
// goes (a host error ended it) is ended then, so that no run stays open.
#pragma once

#include "frame/host/host_api.h"
#include "frame/scope/give_back.h"

namespace ombra::scan {

class ScanProgress {
 public:
  ScanProgress() = default;
  ~ScanProgress() {
    frame::GiveBack([this] { End(); });
  }
  ScanProgress(const ScanProgress&) = delete;
  ScanProgress& operator=(const ScanProgress&) = delete;

  // Asks the host for its monitor and, when there is one, calls Begin,
  // SetDuration(total) and SetCurrentValue(0).
  void Begin(Int32 total);
  // One more word processed: SetCurrentValue(words so far).
  void Step();
  // End, when begun; only once.
  void End();

 private:
  ProgressProcs* procs_ = nullptr;
  void* clientData_ = nullptr;
  Int32 processed_ = 0;
};

}  // namespace ombra::scan
