// Ratios to baselines, printed after the benchmarks ran.
//
//   BENCHMARK(BM_ViewerOpen)->Arg(100)->Arg(1000);
//   BENCHMARK(BM_QpdfPageWalk)->Arg(100)->Arg(1000);
//   OMBRA_BENCH_RATIO(BM_ViewerOpen, BM_QpdfPageWalk);
//
// For every argument list both families ran with (here 100 and 1000), the
// program prints after its usual table one line
//
//   ratio BM_ViewerOpen/1000 / BM_QpdfPageWalk/1000 = 1.12  (1.52 us vs 1.36 us per item)
//
// The time compared is CPU time (the machine may be shared; every benchmark
// here runs in one thread; a benchmark with UseManualTime gives the CPU time
// of a process it ran, see words_bench.cpp): per item when both benchmarks set items
// processed (state.SetItemsProcessed), else per iteration; with repetitions,
// the median. Link the program with ombra_bench_main (it holds
// main), or build it with ombra_add_benchmark (bench/CMakeLists.txt).
#pragma once

#include <string>

namespace ombra::bench {

void CompareWith(const std::string& subject, const std::string& baseline);

struct RatioRegistrar {
  RatioRegistrar(const char* subject, const char* baseline) { CompareWith(subject, baseline); }
};

}  // namespace ombra::bench

#define OMBRA_BENCH_RATIO_CONCAT2(a, b) a##b
#define OMBRA_BENCH_RATIO_CONCAT(a, b) OMBRA_BENCH_RATIO_CONCAT2(a, b)
#define OMBRA_BENCH_RATIO(subject, baseline)                                    \
  static const ::ombra::bench::RatioRegistrar OMBRA_BENCH_RATIO_CONCAT(         \
      ombra_bench_ratio_, __LINE__)(#subject, #baseline)
