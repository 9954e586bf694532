// The host's progress monitor (AcroView.GetProgressMonitor).
//
// The monitor is one ProgressProcs record that lives for the session; a
// plug-in drives it as Begin, SetDuration, SetCurrentValue..., End. The
// viewer writes down everything it is told, in order, and `dump progress`
// prints (and forgets) what was told since the last dump. Each Begin..End is
// one run; the runs of the whole session are kept for tests.
//
// `host progress-monitor off` makes GetProgressMonitor answer null (and
// store null client data), as a host without a monitor does.
#pragma once

#include <string>
#include <vector>

#include "frame/host/host_api.h"

namespace ombra::viewer {

struct ProgressEvent {
  enum Kind { kBegin, kDuration, kValue, kEnd };
  Kind kind = kBegin;
  Int32 value = 0;  // the total (kDuration) or the current value (kValue)
};

// One Begin..End run (ended false while it is still running).
struct ProgressRun {
  bool durationSet = false;
  Int32 duration = 0;
  std::vector<Int32> values;
  bool ended = false;
};

struct ProgressState {
  bool available = true;
  std::vector<ProgressEvent> told;  // since the last TakeProgressText
  std::vector<ProgressRun> runs;    // of the whole session
};

// Whether GetProgressMonitor answers the record (default true).
void SetProgressMonitorAvailable(bool available);
bool ProgressMonitorAvailable();

// The runs of the session, in order.
const std::vector<ProgressRun>& ProgressRuns();

// What the monitor was told since the last call, and forgets it. One line a
// run, its events separated by "; ", consecutive values on one item with
// their count:
//   begin; duration 201; values 0 0 96 ... 201 (39 updates); end
// A run still going at the call has no "end" yet; what comes outside a run
// (an End without Begin) stands on a line of its own. "progress: none\n"
// when nothing was told.
std::string TakeProgressText();

}  // namespace ombra::viewer
