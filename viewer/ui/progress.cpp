/*
 * Records what plug-ins tell the host's single progress monitor. The four procedures of the static
 * record all go to Tell, which appends each event to the told list and folds it into the session's
 * last run. TakeProgressText turns the told list into lines and empties it for `dump progress`.
 * GetProgressMonitor hands out the record only while the monitor is available.
 */
#include "viewer/ui/progress.h"

#include "viewer/core/op_impls.h"
#include "viewer/core/viewer_state.h"
#include "viewer/session/commands.h"
#include "viewer/ui/ui_state.h"

namespace ombra::viewer {

namespace {

// The procedures write down what they are told; the client data they are
// handed (the record's own address, see GetProgressMonitor) is not needed.
void Tell(ProgressEvent::Kind kind, Int32 value) {
  ProgressState& state = Ui().progress;
  state.told.push_back({kind, value});
  // A Begin always opens a new run, even when the previous one never ended; that earlier run then
  // stays unended.
  if (kind == ProgressEvent::kBegin) {
    state.runs.emplace_back();
    return;
  }
  // What comes outside a run is in the told list only.
  if (state.runs.empty() || state.runs.back().ended) return;
  ProgressRun& run = state.runs.back();
  if (kind == ProgressEvent::kDuration) {
    run.durationSet = true;
    run.duration = value;
  } else if (kind == ProgressEvent::kValue) {
    run.values.push_back(value);
  } else {
    // Only kEnd reaches this branch.
    run.ended = true;
  }
}

void Begin(void*) { Tell(ProgressEvent::kBegin, 0); }
void End(void*) { Tell(ProgressEvent::kEnd, 0); }
void SetDuration(Int32 total, void*) { Tell(ProgressEvent::kDuration, total); }
void SetCurrentValue(Int32 value, void*) { Tell(ProgressEvent::kValue, value); }

// The record lives as long as the program: plug-ins may keep its address.
ProgressProcs gMonitor{nullptr, &Begin, &End, &SetDuration, &SetCurrentValue};

const CommandRegistrar kDumpProgress{{"dump progress", "dump progress", {0, 0},
    "prints what the host's progress monitor was told since the last dump",
    [](const CommandArgs&, CommandContext& c) {
      c.out << TakeProgressText();
    }}};

}  // namespace

void SetProgressMonitorAvailable(bool available) { Ui().progress.available = available; }
bool ProgressMonitorAvailable() { return Ui().progress.available; }

const std::vector<ProgressRun>& ProgressRuns() { return Ui().progress.runs; }

std::string TakeProgressText() {
  std::vector<ProgressEvent> told;
  // The swap empties the stored list, so the next call reports only newer events.
  told.swap(Ui().progress.told);
  if (told.empty()) return "progress: none\n";
  std::string text;
  std::string line;
  const auto item = [&line](const std::string& word) { line += (line.empty() ? "" : "; ") + word; };
  for (std::size_t i = 0; i < told.size(); ++i) {
    switch (told[i].kind) {
      case ProgressEvent::kBegin:
        // Flushes a line that had no end, so an unended run or events outside a run keep a line of
        // their own.
        if (!line.empty()) text += line + '\n';
        line.clear();
        item("begin");
        break;
      case ProgressEvent::kDuration: item("duration " + std::to_string(told[i].value)); break;
      case ProgressEvent::kValue: {
        std::string values = "values";
        std::size_t count = 0;
        // Consecutive values collapse into one item: told values 0, 96, 201 give "values 0 96 201
        // (3 updates)".
        for (; i < told.size() && told[i].kind == ProgressEvent::kValue; ++i, ++count) {
          values += ' ' + std::to_string(told[i].value);
        }
        // The inner loop stops one past the last value; stepping back lets the outer ++i land on
        // that next event.
        --i;
        item(values + " (" + std::to_string(count) + (count == 1 ? " update)" : " updates)"));
        break;
      }
      case ProgressEvent::kEnd:
        item("end");
        text += line + '\n';
        line.clear();
        break;
    }
  }
  if (!line.empty()) text += line + '\n';
  return text;
}

namespace impl::AcroView {

ProgressProcs* GetProgressMonitor(void** clientData) {
  const bool available = viewer::ProgressMonitorAvailable();
  // The client data is the record's own address while it is available, and null otherwise.
  if (clientData != nullptr) *clientData = available ? &gMonitor : nullptr;
  return available ? &gMonitor : nullptr;
}

}  // namespace impl::AcroView

}  // namespace ombra::viewer
