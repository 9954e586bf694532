#include "tests/sweep/scenario_sweep.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

#include "platform/setup.h"
#include "tests/sweep/child_process.h"
#include "tests/sweep/state_checks.h"
#include "tests/sweep/transcript.h"
#include "tests/sweep/viewer_state.h"
#include "viewer/core/host_settings.h"
#include "viewer/core/plugin_loader.h"
#include "viewer/session/script_runner.h"
#include "viewer/session/session_output.h"

namespace ombra::sweep {

namespace fs = std::filesystem;

namespace {

// Every run reads the same fixed time: dates and date filters come out the
// same in every run.
constexpr const char kClock[] = "2001-03-09 08:05:00";
constexpr const char kSettingsFile[] = "ombra12.ini";
constexpr const char kInjected[] = "Injected error";

using CallCounts = std::vector<std::pair<std::string, std::uint64_t>>;

struct Run {
  ChildEnd end;
  Transcript transcript;
};

// A problem list with a heading in front of each.
void Append(std::vector<std::string>& problems, const std::string& heading, const std::vector<std::string>& more) {
  for (const std::string& problem : more) problems.push_back(heading + problem);
}

// The problems of `more` that `known` does not list.
std::vector<std::string> Without(const std::vector<std::string>& more, const std::vector<std::string>& known) {
  std::vector<std::string> left;
  for (const std::string& problem : more) {
    bool seen = false;
    for (const std::string& old : known) seen = seen || old == problem;
    if (!seen) left.push_back(problem);
  }
  return left;
}

// A removal the host refused (the undo mode's PDModel.RemoveAnnot or
// PDModel.DestroyBookmark) keeps the half-made annotation or outline entry
// it was to take away: a give-back refused, which the plug-ins drop. The
// problems naming one such object are not faults then.
std::vector<std::string> WithoutKept(std::vector<std::string> problems, const InjectionPoint& point) {
  std::string prefix;
  if (point.undo == "PDModel.RemoveAnnot") prefix = "half-made ";
  if (point.undo == "PDModel.DestroyBookmark") prefix = "outline entry ";
  if (prefix.empty()) return problems;
  std::string kept;  // the first object's words up to "without" / the entry's line
  std::erase_if(problems, [&](const std::string& problem) {
    if (problem.rfind(prefix, 0) != 0) return false;
    const std::string object = problem.substr(0, problem.find(") without"));
    if (kept.empty()) kept = object;
    return object == kept;
  });
  return problems;
}

std::string Trimmed(const std::string& line) {
  const auto first = line.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : line.substr(first);
}

// The lines of one part of the scene or of the walk, run in this process.
int RunHere(const std::vector<ScriptLine>& lines, std::string* errors) {
  std::string text;
  for (const ScriptLine& line : lines) text += line.text + '\n';
  std::istringstream in(text);
  std::ostringstream out;
  std::ostringstream err;
  viewer::ScriptOptions options;
  options.quitAtEnd = false;
  const int status = viewer::RunScript(in, "scene", out, err, options);
  if (errors != nullptr) *errors = err.str();
  return status;
}

class ScenarioServer {
 public:
  ScenarioServer(const Scenario& scenario, const SweepOptions& options)
      : scenario_(scenario), options_(options), home_(fs::current_path().string()) {}

  int Sweep();

 private:
  std::size_t PrepareViewer();
  Run RunInChildOf(const Script& script);
  void ReadOwnLinks();
  bool CountCalls();
  std::vector<InjectionPoint> ChoosePoints() const;
  std::vector<InjectionPoint> ChooseSinglePoints() const;
  std::vector<std::string> RunCase(const InjectionPoint& point);
  void Clean(const std::string& problem);

  const Scenario& scenario_;
  const SweepOptions& options_;
  const std::string home_;
  int runs_ = 0;
  // From the count run: per swept line, the calls and the state after it;
  // the state at the end.
  std::vector<CallCounts> calls_;
  ViewerState scene_;  // before the first swept line
  OwnLinks ownLinks_;  // of the files the scenario opens
  bool listUnfiltered_ = true;  // no count-run state has a list filter hiding a row
  std::vector<ViewerState> after_;
  std::vector<std::vector<std::string>> afterProblems_;
  ViewerState end_;
  std::vector<std::string> endProblems_;
  int cleanProblems_ = 0;
};

// A fresh settings file, the scene's leading `setting` lines written to it
// (the plug-ins read their settings when they load), the plug-ins loaded.
// Answers how many lines of the scene it ran.
std::size_t ScenarioServer::PrepareViewer() {
  const std::string settings = home_ + "/settings";
  fs::create_directories(settings);
  std::ofstream(settings + "/" + kSettingsFile, std::ios::trunc).close();
  platform::SetSettingsFolder(settings);
  viewer::ApplyHostSetting("clock", kClock);
  std::size_t ran = 0;
  while (ran < scenario_.scene.size() && scenario_.scene[ran].text.rfind("setting ", 0) == 0) ++ran;
  std::string errors;
  if (RunHere({scenario_.scene.begin(), scenario_.scene.begin() + static_cast<long>(ran)}, &errors) != 0) {
    Clean("the scene fails: " + errors);
  }
  std::ostringstream shown;
  viewer::SessionOutput output(shown);
  viewer::LoadPlugInFolder(options_.plugins);
  return ran;
}

// The script run in a child of this process, in a folder of its own with a
// copy of the settings file as it is now.
Run ScenarioServer::RunInChildOf(const Script& script) {
  const std::string folder = MakeFolder(home_ + "/runs", std::to_string(++runs_));
  fs::create_directories(folder + "/settings");
  std::error_code ignored;
  fs::copy_file(platform::SettingsFolder() + "/" + kSettingsFile, folder + "/settings/" + kSettingsFile, ignored);
  const std::string text = script.Text();
  Run run;
  run.end = RunInChild(
      folder,
      [&] {
        platform::SetSettingsFolder(folder + "/settings");
        std::istringstream in(text);
        return viewer::RunScript(in, kScriptName, std::cout, std::cerr);
      },
      options_.timeout);
  run.transcript = SplitTranscript(script, run.end.out, run.end.err);
  if (!options_.keep) fs::remove_all(folder, ignored);
  return run;
}

// How the run ended, and what it printed on its error output besides the
// errors of its commands (a sanitizer's report).
std::vector<std::string> EndProblems(const Run& run) {
  std::vector<std::string> problems;
  if (!run.end.exited || run.end.timedOut) problems.push_back("the run ended by " + DescribeEnd(run.end));
  for (const std::string& line : run.transcript.otherErrors) {
    if (!line.empty()) {
      problems.push_back("error output: " + line);
      break;
    }
  }
  return problems;
}

CallCounts ReadCalls(const std::vector<std::string>& output) {
  CallCounts calls;
  for (const std::string& line : output) {
    if (line.rfind("  ", 0) != 0) continue;
    std::istringstream words(line);
    std::string operation;
    std::uint64_t count = 0;
    if (words >> operation >> count) calls.push_back({operation, count});
  }
  return calls;
}

void ScenarioServer::Clean(const std::string& problem) {
  std::cout << "CLEAN " << scenario_.name << ": " << problem << '\n';
  ++cleanProblems_;
}

// The links of every file that a line of the scenario opens, read in a run
// that opens it alone (before the scene, with the plug-ins loaded).
void ScenarioServer::ReadOwnLinks() {
  std::set<std::string> opened;
  for (const auto* part : {&scenario_.scene, &scenario_.swept, &scenario_.then}) {
    for (const ScriptLine& line : *part) {
      if (line.text.rfind("open ", 0) == 0) opened.insert(line.text);
    }
  }
  for (const std::string& line : opened) {
    Script script;
    script.Add(line);
    const std::size_t documents = script.AddDump("documents");
    const std::size_t annotations = script.AddDump("dump annotations --keys");
    const Run run = RunInChildOf(script);
    const Transcript& t = run.transcript;
    if (!t.Ran(annotations) || !t.errors[annotations].empty() || t.output[documents].empty()) {
      Clean("`" + line + "` opens no document to read its links from");
      continue;
    }
    AddOwnLinks(DocumentName(t.output[documents][0]), ReadAnnotations(t.output[annotations]), ownLinks_);
  }
}

// The count run: the swept and the following lines without failures, the
// calls of each swept line counted and the state read after each.
bool ScenarioServer::CountCalls() {
  Script script;
  const std::size_t scene = AddStateDumps(script);
  std::vector<std::size_t> counts, states;
  for (const ScriptLine& line : scenario_.swept) {
    script.AddDump("dump host-calls");
    script.Add(line.text);
    counts.push_back(script.AddDump("dump host-calls"));
    states.push_back(AddStateDumps(script));
  }
  for (const ScriptLine& line : scenario_.then) script.Add(line.text);
  const std::size_t end = AddStateDumps(script);
  script.Add("quit");
  const Run run = RunInChildOf(script);
  for (const std::string& problem : EndProblems(run)) Clean(problem);
  const Transcript& t = run.transcript;
  for (std::size_t i = 0; i < script.Commands().size(); ++i) {
    if (script.IsDump(i)) continue;
    for (const std::string& error : t.errors[i]) Clean("`" + script.Commands()[i] + "`: " + error);
    for (const std::string& line : t.output[i]) {
      if (Trimmed(line).rfind("failure \"", 0) == 0) Clean("`" + script.Commands()[i] + "`: " + Trimmed(line));
    }
  }
  if (!ReadState(t, end).read) {
    Clean("the count run stopped early");
    return false;
  }
  scene_ = ReadState(t, scene);
  for (std::size_t i = 0; i < scenario_.swept.size(); ++i) after_.push_back(ReadState(t, states[i]));
  end_ = ReadState(t, end);
  // A scenario that filters the list (in the count run) has its rows
  // checked one way only: a failing run may leave another filter in force.
  listUnfiltered_ = ListShowsEverything(scene_) && ListShowsEverything(end_);
  for (const ViewerState& state : after_) listUnfiltered_ = listUnfiltered_ && ListShowsEverything(state);
  for (std::size_t i = 0; i < scenario_.swept.size(); ++i) {
    calls_.push_back(ReadCalls(t.output[counts[i]]));
    afterProblems_.push_back(CheckWhole(after_[i], ownLinks_, listUnfiltered_));
    for (const std::string& problem : afterProblems_.back()) {
      Clean("after `" + scenario_.swept[i].text + "`: " + problem);
    }
    for (const std::string& problem : CheckTaken(after_[i], i == 0 ? scene_ : after_[i - 1])) {
      Clean("after `" + scenario_.swept[i].text + "`: " + problem);
    }
  }
  endProblems_ = CheckWhole(end_, ownLinks_, listUnfiltered_);
  for (const std::string& problem : Without(endProblems_, afterProblems_.back())) Clean("at the end: " + problem);
  return true;
}

std::vector<InjectionPoint> ScenarioServer::ChoosePoints() const {
  std::vector<InjectionPoint> points = ChooseSinglePoints();
  if (!options_.undo) return points;
  std::vector<InjectionPoint> withUndo;
  for (const InjectionPoint& point : points) {
    withUndo.push_back(point);
    for (const std::string& undo : UndoOperations()) {
      bool called = false;
      for (const auto& [operation, count] : calls_[point.line]) called = called || operation == undo;
      if (!called && undo != point.operation) {
        InjectionPoint twice = point;
        twice.undo = undo;
        withUndo.push_back(twice);
      }
    }
  }
  return withUndo;
}

std::vector<InjectionPoint> ScenarioServer::ChooseSinglePoints() const {
  std::vector<InjectionPoint> points;
  if (options_.part == Part::kAll) {
    for (std::size_t line = 0; line < calls_.size(); ++line) {
      for (const auto& [operation, count] : calls_[line]) {
        for (std::uint64_t call = 1; call <= count; ++call) points.push_back({line, operation, call, {}});
      }
    }
    return points;
  }
  // The first call of each operation and its last one.
  std::map<std::string, std::pair<InjectionPoint, InjectionPoint>> ends;
  for (std::size_t line = 0; line < calls_.size(); ++line) {
    for (const auto& [operation, count] : calls_[line]) {
      auto found = ends.find(operation);
      if (found == ends.end()) {
        ends[operation] = {{line, operation, 1, {}}, {line, operation, count, {}}};
      } else {
        found->second.second = {line, operation, count, {}};
      }
    }
  }
  for (const auto& [operation, pair] : ends) {
    points.push_back(pair.first);
    if (pair.second.line != pair.first.line || pair.second.call != pair.first.call) points.push_back(pair.second);
  }
  std::stable_sort(points.begin(), points.end(),
                   [](const InjectionPoint& a, const InjectionPoint& b) { return a.line < b.line; });
  return points;
}

// One run with the point's call failing, from the state before its line.
std::vector<std::string> ScenarioServer::RunCase(const InjectionPoint& point) {
  Script script;
  const std::size_t before = AddStateDumps(script);
  script.AddDump("dump host-calls");
  script.AddDump("host fail " + point.operation + "=" + std::to_string(point.call));
  if (!point.undo.empty()) script.AddDump("host fail " + point.undo + "=1");
  const std::size_t failing = script.Add(scenario_.swept[point.line].text);
  const std::size_t counted = script.AddDump("dump host-calls");
  // The undo path is the failing line's: the lines after it make their own
  // calls of the operation.
  if (!point.undo.empty()) script.AddDump("host fail " + point.undo + "=none");
  const std::size_t after = AddStateDumps(script);
  for (std::size_t line = point.line + 1; line < scenario_.swept.size(); ++line) script.Add(scenario_.swept[line].text);
  for (const ScriptLine& line : scenario_.then) script.Add(line.text);
  const std::size_t end = AddStateDumps(script);
  const std::size_t quit = script.Add("quit");
  const Run run = RunInChildOf(script);
  const Transcript& t = run.transcript;

  std::vector<std::string> problems = EndProblems(run);
  if (problems.empty() && !t.Ran(quit)) problems.push_back("the run stopped early");
  bool fired = false;
  if (t.Ran(counted)) {
    for (const auto& [operation, count] : ReadCalls(t.output[counted])) {
      fired = fired || (operation == point.operation && count >= point.call);
    }
  }
  if (t.Ran(counted) && !fired) problems.push_back("the call did not come (the count run made it)");

  // The error is told once, by the failing command or a later one.
  int reports = 0;
  for (std::size_t i = failing; i < script.Commands().size(); ++i) {
    for (const auto* lines : {&t.output[i], &t.errors[i]}) {
      for (const std::string& line : *lines) reports += line.find(kInjected) != std::string::npos;
    }
  }
  if (reports > 1) problems.push_back("the error was reported " + std::to_string(reports) + " times");

  // The commands after it work.
  for (std::size_t i = counted + 1; i < script.Commands().size() && t.Ran(i); ++i) {
    if (script.IsDump(i)) continue;
    std::string fault;
    if (!t.errors[i].empty()) fault = t.errors[i][0];
    for (const std::string& line : t.output[i]) {
      if (fault.empty() && Trimmed(line).rfind("failure \"", 0) == 0) fault = Trimmed(line);
    }
    if (!fault.empty()) {
      problems.push_back("the next command fails: `" + script.Commands()[i] + "`: " + fault);
      break;
    }
  }

  const ViewerState stateBefore = ReadState(t, before);
  const ViewerState stateAfter = ReadState(t, after);
  if (stateAfter.read) {
    const ViewerState& clean = after_[point.line];
    Append(problems, "after the command: ",
           WithoutKept(Without(CheckWhole(stateAfter, ownLinks_, listUnfiltered_), afterProblems_[point.line]), point));
    Append(problems, "after the command: ", CheckHeld(stateAfter, clean, point.operation));
    Append(problems, "after the command: ", CheckRestored(stateAfter, stateBefore, clean, point.operation));
    Append(problems, "after the command: ", CheckCompared(stateAfter, stateBefore, clean, point.operation));
  }
  const ViewerState stateEnd = ReadState(t, end);
  if (stateEnd.read) {
    Append(problems, "at the end: ", WithoutKept(Without(CheckWhole(stateEnd, ownLinks_, listUnfiltered_), endProblems_), point));
    Append(problems, "at the end: ", CheckHeld(stateEnd, end_, point.operation));
  }
  return problems;
}

int ScenarioServer::Sweep() {
  const std::size_t settings = PrepareViewer();
  ReadOwnLinks();
  std::string errors;
  if (RunHere({scenario_.scene.begin() + static_cast<long>(settings), scenario_.scene.end()}, &errors) != 0) {
    Clean("the scene fails: " + errors);
    std::cout << "summary: points 0 run 0 excluded 0 faults 0\n";
    return 1;
  }
  if (!CountCalls()) {
    std::cout << "summary: points 0 run 0 excluded 0 faults 0\n";
    return 1;
  }
  const std::vector<InjectionPoint> points = ChoosePoints();
  std::uint64_t calls = 0;
  for (const CallCounts& line : calls_) {
    for (const auto& [operation, count] : line) calls += count;
  }
  std::cout << "scenario " << scenario_.name << ": " << scenario_.swept.size() << " lines swept, " << calls
            << " host calls, " << points.size() << " injection points\n";
  int run = 0, excluded = 0, faults = 0;
  std::size_t next = 0;
  for (std::size_t line = 0; line < scenario_.swept.size(); ++line) {
    for (; next < points.size() && points[next].line == line; ++next) {
      const std::string name = CaseName(scenario_, points[next]);
      if (options_.excluded.count(name) != 0) {
        ++excluded;
        if (options_.verbose) std::cout << "excluded " << name << '\n';
        continue;
      }
      ++run;
      const std::vector<std::string> problems = RunCase(points[next]);
      if (problems.empty()) {
        if (options_.verbose) std::cout << "ok " << name << '\n';
        continue;
      }
      ++faults;
      std::cout << "FAULT " << name << '\n';
      for (const std::string& problem : problems) std::cout << "    " << problem << '\n';
    }
    // On to the state before the next line, as the count run went.
    RunHere({scenario_.swept[line]}, nullptr);
  }
  std::cout << "summary: points " << points.size() << " run " << run << " excluded " << excluded << " faults "
            << faults << '\n';
  return faults == 0 && cleanProblems_ == 0 ? 0 : 1;
}

}  // namespace

std::string CaseName(const Scenario& scenario, const InjectionPoint& point) {
  return scenario.name + ":" + std::to_string(scenario.swept[point.line].number) + " " + point.operation + "=" +
         std::to_string(point.call) + (point.undo.empty() ? "" : "+" + point.undo + "=1");
}

const std::vector<std::string>& UndoOperations() {
  static const std::vector<std::string> operations = {"PDModel.RemoveAnnot", "PDModel.DestroyBookmark",
                                                      "AcroSupport.GetErrorText", "AcroView.ShowMessage"};
  return operations;
}

int SweepScenario(const Scenario& scenario, const SweepOptions& options) {
  ScenarioServer server(scenario, options);
  const int status = server.Sweep();
  std::cout.flush();
  return status;
}

}  // namespace ombra::sweep
