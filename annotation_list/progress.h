// Progress while the list's passes and actions run: the host's progress
// monitor, and the texts and gray band of the list window's status line.
#pragma once

#include "frame/host/host_api.h"

namespace ombra::glintlist {

// One run of the host's progress monitor (AcroView.GetProgressMonitor):
// Start begins it with a total (Begin, SetDuration, SetCurrentValue 0),
// Step sets the current value, End ends it. Nothing is called through a
// null record or procedure; End ends only a run that Start began. A run
// still going when the object goes (a host error broke in) is ended then;
// an error of that End is dropped (frame/scope/give_back.h).
class ProgressRun {
 public:
  ProgressRun() = default;
  ~ProgressRun();
  ProgressRun(const ProgressRun&) = delete;
  ProgressRun& operator=(const ProgressRun&) = delete;

  void Start(Int32 total);
  void Step(Int32 value);
  void End();

 private:
  ProgressProcs* procs_ = nullptr;
  void* clientData_ = nullptr;
  bool begun_ = false;
};

// What the status line says during a pass.
enum class ProgressText {
  kCounting,       // "Counting: n"
  kGathering,      // "Gathering Info: n"
  kNoAnnotations,  // "No annotations found." (n is not shown)
};

// The text of `kind` in the first status field, the empty text in the
// second.
void ShowProgressText(ProgressText kind, Int32 n);

// The gray band over the right part of the status line, on the list
// window's whole-window device context.
void PaintStatusBand();

}  // namespace ombra::glintlist
