// main() of every benchmark program: runs the benchmarks with the console
// reporter, then prints the ratios declared with OMBRA_BENCH_RATIO.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "bench/support/ratios.h"

namespace ombra::bench {

namespace {

std::vector<std::pair<std::string, std::string>>& Comparisons() {
  static std::vector<std::pair<std::string, std::string>> list;
  return list;
}

struct Measure {
  double seconds = 0;  // per item, or per iteration
  bool perItem = false;
};

// Family name -> argument text ("1000", "" when none) -> measure.
using Measures = std::map<std::string, std::map<std::string, Measure>>;

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred || run.iterations == 0) continue;
      const bool aggregate = run.run_type == Run::RT_Aggregate;
      if (aggregate && run.aggregate_name != "median") continue;
      const std::string family = run.run_name.function_name;
      const std::string args = run.run_name.args;
      // Google Benchmark's rates are per CPU second unless the benchmark
      // asked for real or manual time; the ratios compare CPU time (the
      // machine may be shared, and both sides run in this one thread). A
      // benchmark timing another process gives that process's CPU time as
      // its manual time.
      const double iterations = static_cast<double>(run.iterations);
      const bool manualTime = run.run_name.time_type.find("manual_time") != std::string::npos;
      Measure measure;
      measure.seconds = (manualTime ? run.real_accumulated_time : run.cpu_accumulated_time) / iterations;
      const auto items = run.counters.find("items_per_second");
      if (items != run.counters.end() && items->second.value > 0) {
        const bool realTime = manualTime || run.run_name.time_type.find("real_time") != std::string::npos;
        const double rated = realTime ? run.real_accumulated_time : run.cpu_accumulated_time;
        const double perIteration = items->second.value * rated / iterations;
        if (perIteration > 0) {
          measure.seconds /= perIteration;
          measure.perItem = true;
        }
      }
      // A median replaces the single runs of its family.
      auto& slot = measures_[family][args];
      if (aggregate || !medians_[family + "/" + args]) slot = measure;
      if (aggregate) medians_[family + "/" + args] = true;
    }
  }

  void PrintRatios() const {
    for (const auto& [subject, baseline] : Comparisons()) {
      auto s = measures_.find(subject);
      auto b = measures_.find(baseline);
      if (s == measures_.end() || b == measures_.end()) continue;
      for (const auto& [args, mine] : s->second) {
        auto theirs = b->second.find(args);
        if (theirs == b->second.end() || theirs->second.seconds <= 0) continue;
        const bool perItem = mine.perItem && theirs->second.perItem;
        const std::string suffix = args.empty() ? "" : "/" + args;
        std::printf("ratio %s%s / %s%s = %.2f  (%s vs %s per %s)\n", subject.c_str(), suffix.c_str(),
                    baseline.c_str(), suffix.c_str(), mine.seconds / theirs->second.seconds,
                    Pretty(mine.seconds).c_str(), Pretty(theirs->second.seconds).c_str(),
                    perItem ? "item" : "iteration");
      }
    }
    std::fflush(stdout);
  }

 private:
  static std::string Pretty(double seconds) {
    char text[32];
    if (seconds >= 1) {
      std::snprintf(text, sizeof text, "%.3g s", seconds);
    } else if (seconds >= 1e-3) {
      std::snprintf(text, sizeof text, "%.3g ms", seconds * 1e3);
    } else if (seconds >= 1e-6) {
      std::snprintf(text, sizeof text, "%.3g us", seconds * 1e6);
    } else {
      std::snprintf(text, sizeof text, "%.3g ns", seconds * 1e9);
    }
    return text;
  }

  Measures measures_;
  std::map<std::string, bool> medians_;
};

}  // namespace

void CompareWith(const std::string& subject, const std::string& baseline) {
  Comparisons().emplace_back(subject, baseline);
}

}  // namespace ombra::bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  ombra::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}
