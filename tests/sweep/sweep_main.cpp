// ombra-sweep: injected host errors, swept. For every scenario of
// tests/sweep/scenarios it counts the host calls of the swept lines, then
// makes each of them fail in turn (all of them, or the first and the last
// call of every operation) and checks that the plug-ins come through whole.
// See tests/sweep/README.md.
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/whole_numbers.h"
#include "tests/sweep/child_process.h"
#include "tests/sweep/scenario.h"
#include "tests/sweep/scenario_sweep.h"

namespace {

using namespace ombra::sweep;
namespace fs = std::filesystem;

// Parse fills every field but `work`, which main sets through WorkFolder once every scenario has
// been read. `places` goes with each scenario file to ReadScenario; --sample, --bzip2 and --notes
// each replace one of its three entries.
struct Options {
  bool help = false;
  SweepOptions sweep;
  std::string scenarios = OMBRA_SWEEP_SCENARIOS;
  std::map<std::string, std::string> places = {
      {"@sample", OMBRA_SWEEP_SAMPLE}, {"@bzip2", OMBRA_SWEEP_BZIP2}, {"@notes", OMBRA_SWEEP_NOTES}};
  std::vector<std::string> only;
  // The number of scenario children that run at once; Parse keeps it within 1 to 1024.
  int jobs = 1;
  std::string work;       // where the scenarios' folders are made
  std::string givenWork;  // --work
};

void Usage(std::ostream& out) {
  out << "usage: ombra-sweep [--part ends|all] [--only NAME]... [--exclude FILE] [-j N]\n"
         "                   [--timeout SECONDS] [--plugins DIR] [--scenarios DIR]\n"
         "                   [--sample PDF] [--bzip2 PDF] [--notes PDF] [--work DIR] [--keep] [--verbose]\n"
         "                   [--undo]\n"
         "  --part ends   the first and the last call of every operation of every scenario (default)\n"
         "  --part all    every call\n"
         "  --only NAME   only the scenario NAME (scenarios/NAME.session; repeatable)\n"
         "  --exclude     a file of case names not to run, one a line (# comments)\n"
         "  -j N          N scenarios at a time (1 to 1024, default 1)\n"
         "  --timeout S   seconds one run may take (1 to 86400, default 60)\n"
         "  --plugins     the folder of the .api files (default the build's)\n"
         "  --undo        each point also with the first call of an undo or report path failing\n"
         "  -h, --help    prints this and exits\n"
         "Exit status: 0 when nothing was found, 1 for a fault or a problem, 2 for a bad\n"
         "command line (a one-line error; the usage too for an unknown argument).\n";
}

// A command line the usage answers: an unknown argument, a missing value.
class UsageError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// The whole number an option gives (platform/whole_numbers.h), within
// [low, high].
long long NumberOption(const std::string& option, const std::string& text, long long low, long long high) {
  // ParseWholeNumber reports a bad or out-of-range text through ok and error. The option's name is
  // put in front of that error, which main prints before it exits with status 2.
  const platform::WholeNumber number = platform::ParseWholeNumber(text, low, high);
  if (!number.ok) throw std::invalid_argument(option + ": " + number.error);
  return number.value;
}

// A folder an option names is read here, once, rather than failing in every
// scenario's child.
void RequireFolder(const std::string& option, const std::string& folder) {
  std::error_code error;
  // Opening the iterator is the whole check: a missing folder, a plain file or an unreadable
  // folder sets `error`.
  const fs::directory_iterator entries(folder, error);
  if (error) throw std::invalid_argument(option + " " + folder + ": cannot read the folder: " + error.message());
}

// The folder the scenarios' folders are made in: `given` (--work), made
// when missing, or a new folder of its own under TMPDIR (/tmp without it).
// One that cannot be made or written in is refused here, before any
// scenario runs.
std::string WorkFolder(const std::string& given) {
  const char* tmp = std::getenv("TMPDIR");
  // The parent is --work when given, else TMPDIR when it is set and not empty, else /tmp. `where`
  // names that source in the error, as in "TMPDIR /scratch: ...".
  const std::string parent = !given.empty() ? given : tmp != nullptr && *tmp ? tmp : "/tmp";
  const std::string where = !given.empty() ? "--work " + given : tmp != nullptr && *tmp ? "TMPDIR " + parent : parent;
  try {
    const std::string made = MakeFolder(parent, "ombra-sweep");
    // Without --work, the new folder itself is the work folder, and main removes it at the end
    // unless --keep is given.
    if (given.empty()) return made;
    // A folder made and taken away again: the scenarios' folders can be
    // made in `given`.
    std::error_code ignored;
    fs::remove(made, ignored);
    return given;
  } catch (const std::runtime_error& e) {
    throw std::invalid_argument(where + ": " + e.what());
  }
}

// Case names, one a line; "#" starts a comment.
std::set<std::string> ReadExcluded(const std::string& path) {
  std::error_code error;
  // Checked before the stream is opened, so the error names it as a folder.
  if (fs::is_directory(path, error)) {
    throw std::invalid_argument("--exclude " + path + ": a folder, not a file of case names");
  }
  std::ifstream in(path);
  if (!in) throw std::invalid_argument("--exclude " + path + ": cannot read the file: " + std::strerror(errno));
  std::set<std::string> names;
  for (std::string line; std::getline(in, line);) {
    // Everything from the first # is cut, then trailing blanks, tabs and CRs: "foo-3  # slow\r"
    // gives "foo-3". Leading blanks stay in the name, and a name listed twice is kept once.
    line = line.substr(0, line.find('#'));
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r')) line.pop_back();
    if (!line.empty()) names.insert(line);
  }
  return names;
}

// Reads argv left to right. A repeated option overwrites the earlier value, except --only, which
// adds names, and --exclude, whose file is read at once and replaces the earlier set. Unknown
// arguments and missing values throw UsageError, which also prints the usage; bad values throw
// invalid_argument.
Options Parse(int argc, char** argv) {
  Options options;
  options.sweep.plugins = OMBRA_PLUGIN_DIR;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Takes the next argument as the value whatever it is, so `--only --keep` names a scenario
    // "--keep".
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) throw UsageError(arg + " needs a value");
      return argv[++i];
    };
    if (arg == "-h" || arg == "--help") {
      options.help = true;
    } else if (arg == "--part") {
      const std::string part = value();
      if (part != "ends" && part != "all") throw std::invalid_argument("--part is ends or all");
      options.sweep.part = part == "all" ? Part::kAll : Part::kEnds;
    } else if (arg == "--only") {
      options.only.push_back(value());
    } else if (arg == "--exclude") {
      options.sweep.excluded = ReadExcluded(value());
    } else if (arg == "-j") {
      options.jobs = static_cast<int>(NumberOption(arg, value(), 1, 1024));
    } else if (arg == "--timeout") {
      options.sweep.timeout = std::chrono::seconds(NumberOption(arg, value(), 1, 86400));
    } else if (arg == "--plugins") {
      options.sweep.plugins = value();
    } else if (arg == "--scenarios") {
      options.scenarios = value();
    } else if (arg == "--sample") {
      options.places["@sample"] = value();
    } else if (arg == "--bzip2") {
      options.places["@bzip2"] = value();
    } else if (arg == "--notes") {
      options.places["@notes"] = value();
    } else if (arg == "--work") {
      options.givenWork = value();
    } else if (arg == "--undo") {
      options.sweep.undo = true;
    } else if (arg == "--keep") {
      options.sweep.keep = true;
    } else if (arg == "--verbose") {
      options.sweep.verbose = true;
    } else {
      throw UsageError("unknown argument " + arg);
    }
  }
  return options;
}

// Sums over all scenario children. The first four come from each child's summary line; problems
// come from CLEAN lines and from children that ended badly.
struct Totals {
  long points = 0, run = 0, excluded = 0, faults = 0, problems = 0;
};

// Prints a server's report and adds up its summary line.
void Report(const std::string& name, const ChildEnd& end, Totals& totals) {
  std::istringstream lines(end.out);
  bool summarised = false;
  for (std::string line; std::getline(lines, line);) {
    long points = 0, run = 0, excluded = 0, faults = 0;
    // A summary line must give all four numbers; it is added up and not printed. Every other line,
    // including one that fails to match, is echoed.
    if (std::sscanf(line.c_str(), "summary: points %ld run %ld excluded %ld faults %ld", &points, &run, &excluded,
                    &faults) == 4) {
      totals.points += points;
      totals.run += run;
      totals.excluded += excluded;
      totals.faults += faults;
      summarised = true;
      continue;
    }
    // A CLEAN line counts as a problem and is still printed.
    if (line.rfind("CLEAN ", 0) == 0) ++totals.problems;
    std::cout << line << '\n';
  }
  // A child counts as one more problem when it printed no summary, is not marked as exited, or
  // wrote anything to its error stream; that stream is printed after the message.
  if (!summarised || !end.exited || !end.err.empty()) {
    ++totals.problems;
    std::cout << "SWEEP " << name << ": the scenario's sweep ended by " << DescribeEnd(end) << '\n' << end.err;
  }
  std::cout.flush();
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  std::vector<Scenario> scenarios;
  // Every check before the first child sits in this try. A bad option, an unreadable folder, an
  // unknown --only name or an unusable work folder ends with status 2 and nothing run.
  try {
    options = Parse(argc, argv);
    if (options.help) {
      Usage(std::cout);
      return 0;
    }
    RequireFolder("--plugins", options.sweep.plugins);
    RequireFolder("--scenarios", options.scenarios);
    std::set<std::string> found;
    for (const std::string& path : ScenarioFiles(options.scenarios)) {
      Scenario scenario = ReadScenario(path, options.places);
      found.insert(scenario.name);
      // With no --only every scenario is wanted. Otherwise a scenario is kept when its name equals
      // any --only value, and only once even if it is named twice.
      bool wanted = options.only.empty();
      for (const std::string& name : options.only) wanted = wanted || name == scenario.name;
      if (wanted) scenarios.push_back(std::move(scenario));
    }
    // Checked against every scenario read, so a misspelt --only is refused instead of quietly
    // sweeping the others.
    for (const std::string& name : options.only) {
      if (found.count(name) == 0) {
        throw std::invalid_argument("--only " + name + ": no such scenario in " + options.scenarios);
      }
    }
    if (scenarios.empty()) throw std::invalid_argument("no scenario to sweep in " + options.scenarios);
    // Made only after all the checks pass, so a refused command line leaves no folder behind.
    options.work = WorkFolder(options.givenWork);
  } catch (const UsageError& e) {
    std::cerr << "ombra-sweep: " << e.what() << '\n';
    Usage(std::cerr);
    return 2;
  } catch (const std::exception& e) {
    std::cerr << "ombra-sweep: " << e.what() << '\n';
    return 2;
  }
  // Only a work folder made here is removed at the end; with --work, only the scenario folders
  // inside it are removed.
  const bool ownWork = options.givenWork.empty();

  // A server per scenario, `jobs` at a time; each runs its cases one by one.
  const auto serverTimeout = std::chrono::hours(4);
  Totals totals;
  struct Running {
    std::string name;
    StartedChild child;
  };
  std::vector<Running> running;
  std::size_t next = 0;
  // Starts children until `jobs` are running, then polls all of them. The loop ends when every
  // scenario has been started and every child reported. Reports come in the order children end,
  // which is file order only with -j 1.
  while (next < scenarios.size() || !running.empty()) {
    while (next < scenarios.size() && static_cast<int>(running.size()) < options.jobs) {
      const Scenario& scenario = scenarios[next++];
      // One folder per scenario, named after it, under the work folder; it is removed once its
      // child is reported unless --keep is given.
      const std::string folder = MakeFolder(options.work, scenario.name);
      running.push_back(
          {scenario.name, StartChild(folder, [&] { return SweepScenario(scenario, options.sweep); }, serverTimeout)});
    }
    bool ended = false;
    for (auto it = running.begin(); it != running.end();) {
      ChildEnd end;
      if (ChildEnded(it->child, &end)) {
        Report(it->name, end, totals);
        if (!options.sweep.keep) fs::remove_all(it->child.folder);
        it = running.erase(it);
        ended = true;
      } else {
        ++it;
      }
    }
    // Sleeps only after a pass in which nothing ended, so a freed slot is filled again at once.
    if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (ownWork && !options.sweep.keep) fs::remove_all(options.work);
  std::printf("sweep: %zu scenarios, %ld injection points, %ld run, %ld excluded, %ld faults, %ld problems of clean runs; CPU %.1f s\n",
              scenarios.size(), totals.points, totals.run, totals.excluded, totals.faults, totals.problems,
              ChildrenCpuSeconds());
  // Status 1 on any fault or problem, else 0; status 2 comes only from the checks before the loop.
  return totals.faults == 0 && totals.problems == 0 ? 0 : 1;
}
