// Profile files: values read from and written to a large settings file (1
// and 10 MB, sections of 20 keys), beside the cost of the file itself. A
// pass of 100 value reads runs beside one read of the file's bytes: while
// the file is unchanged it is parsed once, so the pass costs far less than
// one read of the file (re-reading it for every value made it hundreds of
// times that). One value written runs beside one replacement of the file's
// bytes (platform/file_replacement.h), which every write needs.
//
// A settings record (the 23 keys the annotation list writes when its
// window closes, each changed) written in one ProfileWriteScope, as the
// plug-ins write a record and the viewer runs a command, runs beside one
// replacement of the file (one replacement a record: the ratio is that of
// one value written), beside one value written (about 1: flat in the
// number of keys), and the same keys written one by one without a scope
// (one replacement a key, about 23 times one value) beside the
// replacement too, at three sizes: a file of one section of 20 keys (0),
// 1 MB and 10 MB. Every write benchmark writes once before it is timed:
// the file is parsed once a process, and that first parse is not the
// write's cost (timed, it made one long first iteration the whole figure).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <thread>

#include "bench/support/bench_pdfs.h"
#include "bench/support/ratios.h"
#include "platform/file_replacement.h"
#include "platform/profile.h"

namespace {

constexpr int kKeysPerSection = 20;

std::string SettingsText(int megabytes) {
  std::string text;
  // At least one section (size 0: that section alone).
  for (int section = 0; section == 0 || text.size() < static_cast<std::size_t>(megabytes) << 20; ++section) {
    text += "[Program " + std::to_string(section) + "]\n";
    for (int key = 0; key < kKeysPerSection; ++key) {
      text += "key" + std::to_string(key) + "=value of key " + std::to_string(key) + " in section " +
              std::to_string(section) + "\n";
    }
  }
  return text;
}

int SectionCount(int megabytes) {
  static std::map<int, int> counts;
  if (!counts.count(megabytes)) {
    const std::string text = SettingsText(megabytes);
    int n = 0;
    for (std::size_t at = text.find('['); at != std::string::npos; at = text.find('[', at + 1)) ++n;
    counts[megabytes] = n;
  }
  return counts[megabytes];
}

// The file of that size, made once in the run's own temporary folder. Its
// last change must lie in the past, as a settings file's does at start-up (a
// file changed in the last moments is also compared byte for byte).
const std::string& SettingsFile(int megabytes) {
  static std::map<int, std::string> paths;
  auto found = paths.find(megabytes);
  if (found != paths.end()) return found->second;
  const std::string path = ombra::bench::BenchFolder() + "/profile-" + std::to_string(megabytes) + "mb.ini";
  std::ofstream(path, std::ios::binary) << SettingsText(megabytes);
  std::this_thread::sleep_for(std::chrono::milliseconds(2500));
  return paths[megabytes] = path;
}

// The file's bytes, as a program reads a file whole.
std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  std::string bytes(static_cast<std::size_t>(in.tellg()), '\0');
  in.seekg(0);
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

void BM_ProfileReads(benchmark::State& state) {
  const int megabytes = static_cast<int>(state.range(0));
  const std::string& path = SettingsFile(megabytes);
  const int sections = SectionCount(megabytes);
  char value[64];
  // Read once before: what is measured is the calls after the first.
  GetPrivateProfileString("Program 0", "key0", "", value, sizeof value, path.c_str());
  for (auto _ : state) {
    for (int i = 0; i < 100; ++i) {
      const std::string section = "Program " + std::to_string(i * 7919 % sections);
      GetPrivateProfileString(section.c_str(), "key7", "", value, sizeof value, path.c_str());
      benchmark::DoNotOptimize(value);
    }
  }
}

void BM_FileRead(benchmark::State& state) {
  const std::string& path = SettingsFile(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(ReadBytes(path));
}

void BM_ProfileWrite(benchmark::State& state) {
  const int megabytes = static_cast<int>(state.range(0));
  const std::string& path = SettingsFile(megabytes);
  const std::string section = "Program " + std::to_string(SectionCount(megabytes) / 2);
  // Once before, not timed: the file is parsed once a process.
  if (!WritePrivateProfileString(section.c_str(), "key3", "first", path.c_str())) {
    state.SkipWithError("the write failed");
  }
  int n = 0;
  for (auto _ : state) {
    const std::string value = std::to_string(n++ % 10);
    if (!WritePrivateProfileString(section.c_str(), "key3", value.c_str(), path.c_str())) {
      state.SkipWithError("the write failed");
    }
  }
}

void BM_FileReplace(benchmark::State& state) {
  const std::string& path = SettingsFile(static_cast<int>(state.range(0)));
  const std::string bytes = ReadBytes(path);
  std::string why;
  for (auto _ : state) {
    if (!platform::ReplaceFileContent(path, bytes, &why)) state.SkipWithError(why.c_str());
  }
}

constexpr int kRecordKeys = 23;

// The record's section at the middle of the file, its keys written with
// values that change at every iteration, within one scope or one by one.
void WriteRecords(benchmark::State& state, bool oneScope) {
  const int megabytes = static_cast<int>(state.range(0));
  const std::string& path = SettingsFile(megabytes);
  const int sections = SectionCount(megabytes);
  const std::string section = "Program " + std::to_string(sections / 2);
  const auto writeRecord = [&](const std::string& value) {
    bool written = true;
    std::optional<platform::ProfileWriteScope> scope;
    if (oneScope) scope.emplace();
    for (int key = 0; key < kRecordKeys; ++key) {
      const std::string name = "key" + std::to_string(key);
      written = WritePrivateProfileString(section.c_str(), name.c_str(), value.c_str(), path.c_str()) && written;
    }
    return written;
  };
  // Once before, not timed: the file is parsed once a process (as by the
  // plug-ins' reads at start-up) and the record's keys are all there, so
  // that what is measured is a record written again with new values.
  if (!writeRecord("first")) state.SkipWithError("a write failed");
  int n = 0;
  for (auto _ : state) {
    if (!writeRecord(std::to_string(n++))) state.SkipWithError("a write failed");
  }
}

void BM_ProfileRecordWrite(benchmark::State& state) { WriteRecords(state, true); }
void BM_ProfileRecordKeyByKey(benchmark::State& state) { WriteRecords(state, false); }

BENCHMARK(BM_ProfileReads)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FileRead)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProfileWrite)->Arg(0)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FileReplace)->Arg(0)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProfileRecordWrite)->Arg(0)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProfileRecordKeyByKey)->Arg(0)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
OMBRA_BENCH_RATIO(BM_ProfileReads, BM_FileRead);
OMBRA_BENCH_RATIO(BM_ProfileWrite, BM_FileReplace);
OMBRA_BENCH_RATIO(BM_ProfileRecordWrite, BM_FileReplace);
OMBRA_BENCH_RATIO(BM_ProfileRecordKeyByKey, BM_FileReplace);
OMBRA_BENCH_RATIO(BM_ProfileRecordWrite, BM_ProfileWrite);

}  // namespace
