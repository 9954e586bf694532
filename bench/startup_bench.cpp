// Starting and quitting ombra-viewer with the eleven plug-ins, beside the
// same with none, as whole processes on an empty session script. Each
// iteration runs the viewer once; its time is the child's CPU time (user and
// system, from getrusage), given as manual time, so the ratio compares CPU
// time as the other benchmarks do. Items: starts.
//
//   BM_StartupAllPlugIns   --plugins: the build's folder of deliverables
//   BM_StartupNoPlugIns    --plugins: an empty folder
//
// Sizes, the settings folder each start finds:
//   settings:0  empty (a first start; the file hearthway32 writes at quit is
//               removed again before the next start)
//   settings:1  every deliverable's section, as its Preferences dialog
//               writes it when OK is pressed (about 1 KB)
//   settings:2  the same after 2,000 sections of other programs sharing the
//               file (about 320 KB: the first read parses them all)
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/support/ratios.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int kDeliverables = 11;

double ChildrenCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// A temporary folder, removed with what it holds.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "ombra-startup-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ignored;
    if (!path_.empty()) fs::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// Runs the viewer once, its output thrown away; false when it did not end
// with status 0.
bool RunViewer(const std::string& plugIns, const std::string& settings, const std::string& script) {
  std::vector<std::string> args{OMBRA_VIEWER_PATH, "--plugins", plugIns, "--settings-dir", settings, script};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  int status = 0;
  const bool ran = posix_spawn(&child, argv[0], &files, nullptr, argv.data(), environ) == 0 &&
                   waitpid(child, &status, 0) == child;
  posix_spawn_file_actions_destroy(&files);
  return ran && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

int DeliverablesIn(const std::string& folder) {
  int count = 0;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) count += entry.path().extension() == ".api";
  return count;
}

std::string ReadWhole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteWhole(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// The settings file a start finds for the size (empty: none): made by a
// session that presses OK in every deliverable's Preferences dialog.
std::string SettingsOfSize(int size) {
  if (size == 0) return "";
  std::string others;
  for (int i = 0; size == 2 && i < 2000; ++i) {
    others += "[Other program " + std::to_string(i) + "]\n";
    for (int k = 0; k < 5; ++k) others += "key" + std::to_string(k) + "=a value of some length\n";
    others += "\n";
  }
  TempFolder first;
  const fs::path file = fs::path(first.path()) / "ombra12.ini";
  WriteWhole(file, others);
  std::string session;
  for (const char* name : {"Glintlist", "Scribbet", "Foldnook", "Threadly", "Tabsmith", "Wirelamp", "Hearthset",
                           "Hearthway", "Clipress", "Citelet", "Lassora"}) {
    session += std::string("answer press OK\nmenu Edit/Ombra Prefs/") + name + "...\n";
  }
  const std::string script = first.path() + "/prefs.session";
  WriteWhole(script, session);
  if (!RunViewer(OMBRA_PLUGIN_DIR, first.path(), script)) return "";
  return ReadWhole(file);
}

void StartViewer(benchmark::State& state, bool withPlugIns) {
  const TempFolder empty;
  const TempFolder settings;
  const std::string script = empty.path() + "/empty.session";
  WriteWhole(script, "");
  const std::string plugIns = withPlugIns ? OMBRA_PLUGIN_DIR : empty.path();
  if (withPlugIns && DeliverablesIn(plugIns) != kDeliverables) {
    state.SkipWithError("the build's plug-in folder does not hold the eleven deliverables");
    return;
  }
  const std::string contents = SettingsOfSize(static_cast<int>(state.range(0)));
  if (state.range(0) != 0 && contents.empty()) {
    state.SkipWithError("the Preferences session did not write the settings");
    return;
  }
  const fs::path file = fs::path(settings.path()) / "ombra12.ini";
  for (auto _ : state) {
    std::error_code ignored;
    if (contents.empty()) fs::remove(file, ignored);
    else if (ReadWhole(file) != contents) WriteWhole(file, contents);
    const double before = ChildrenCpuSeconds();
    if (!RunViewer(plugIns, settings.path(), script)) {
      state.SkipWithError("ombra-viewer failed");
      return;
    }
    state.SetIterationTime(ChildrenCpuSeconds() - before);
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_StartupAllPlugIns(benchmark::State& state) { StartViewer(state, true); }
void BM_StartupNoPlugIns(benchmark::State& state) { StartViewer(state, false); }

void Sizes(benchmark::internal::Benchmark* b) {
  // At least two seconds of starts each: one start is short and noisy.
  b->ArgName("settings")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);
}

BENCHMARK(BM_StartupAllPlugIns)->Apply(Sizes);
BENCHMARK(BM_StartupNoPlugIns)->Apply(Sizes);
OMBRA_BENCH_RATIO(BM_StartupAllPlugIns, BM_StartupNoPlugIns);

}  // namespace
