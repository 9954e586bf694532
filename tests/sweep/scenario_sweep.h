// The sweep of one scenario: a count run, then one run per injection point
// (a host call of a swept line made to fail), each judged by the checks of
// state_checks.h and by how the run ended.
//
// It runs in a process of its own (the scenario's server): it loads the
// plug-ins, sets the scene once, and forks every run from the state just
// before the line the run begins with, so that a run costs only the lines
// it runs.
#pragma once

#include <chrono>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "tests/sweep/scenario.h"

namespace ombra::sweep {

enum class Part {
  kEnds,  // the first and the last call of every operation of the scenario
  kAll,   // every call
};

struct SweepOptions {
  std::string plugins;                  // the folder of the .api files
  Part part = Part::kEnds;
  std::chrono::milliseconds timeout{std::chrono::seconds(60)};  // of one run
  std::set<std::string> excluded;       // case names not run
  bool verbose = false;                 // a line for every case, also the sound ones
  bool keep = false;                    // leave each run's folder
  // Also fail the first call of an undo or report path after each point:
  // every point is run again once per operation of UndoOperations() that
  // its line makes no call of in the clean run (so its first call comes
  // only on a way out that the failure opened).
  bool undo = false;
};

// The operations of undo and report paths that the undo mode makes fail
// after the point's failure: the removal of a half-made annotation
// (PendingAnnot) or outline entry (PendingBookmark), the error's text, the
// message that reports it.
const std::vector<std::string>& UndoOperations();

// An injection point: the `call`-th call (1-based) of `operation` in swept
// line `line` (an index into Scenario::swept).
struct InjectionPoint {
  std::size_t line = 0;
  std::string operation;
  std::uint64_t call = 0;
  std::string undo;  // with --undo: an operation whose first call fails too ("" none)
};

// "ink_stroke:12 PDModel.AddNewAnnot=1": the scenario, the line's number in
// its file, and the injection as `host fail` takes it; with an undo
// operation "+PDModel.RemoveAnnot=1" follows.
std::string CaseName(const Scenario& scenario, const InjectionPoint& point);

// Sweeps the scenario in this process, whose working folder is its own;
// prints the report on standard output: a line per fault ("FAULT case:
// what"), per problem of the clean run ("CLEAN ..."), and last
// "summary: points P run R excluded X faults F". Answers 0 when nothing was
// found.
int SweepScenario(const Scenario& scenario, const SweepOptions& options);

}  // namespace ombra::sweep
