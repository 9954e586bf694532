// The page view's drawing log over many redraws: a page of N ink marks of
// scribbet32 (N = 1,000 and 4,000, some 5 log entries a mark) redrawn
// whole again and again without a `dump drawing`, so that the log keeps
// the newest entries within its bound, beside the same redraws with the log
// taken after each one (the baseline: what a dump after every redraw
// leaves). Items: marks; the ratio shows what keeping the log costs a
// redraw. The counters show the memory: `log_entries`, what the log holds
// at the end, and `resident_MB`, how much the process's resident memory
// grew over the whole run of the benchmark (flat: within the log's bound
// however many redraws ran).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <fstream>
#include <string>

#include "bench/support/bench_pdfs.h"
#include "bench/support/bench_viewer.h"
#include "bench/support/ratios.h"
#include "viewer/core/plugin_loader.h"
#include "viewer/doc/documents.h"
#include "viewer/view/page_views.h"

namespace {

using namespace ombra;

// The process's resident memory in MB (/proc/self/statm).
double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long total = 0;
  long resident = 0;
  statm >> total >> resident;
  return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void RedrawInkPage(benchmark::State& state, bool takeLog) {
  const int marks = static_cast<int>(state.range(0));
  bench::FreshViewer fresh;
  viewer::LoadPlugIn(std::string(OMBRA_PLUGIN_DIR) + "/scribbet32.api");
  const ViewDoc doc = viewer::OpenDocument(bench::PdfOfInkMarks(marks));
  viewer::PageViewObject& view = viewer::PageViewFor(doc);
  viewer::DrawPending(view);
  viewer::TakeDrawingLog(view);
  const double before = ResidentMegabytes();
  for (auto _ : state) {
    viewer::Invalidate(view, viewer::ApertureOf(view));
    viewer::DrawPending(view);
    if (takeLog) benchmark::DoNotOptimize(viewer::TakeDrawingLog(view));
  }
  state.counters["resident_MB"] = ResidentMegabytes() - before;
  state.counters["log_entries"] = static_cast<double>(view.drawing.entries.size());
  state.SetItemsProcessed(state.iterations() * marks);
}

void BM_RedrawKeepingLog(benchmark::State& state) { RedrawInkPage(state, false); }
void BM_RedrawTakingLog(benchmark::State& state) { RedrawInkPage(state, true); }

// Enough redraws that the log reaches its bound at both sizes.
BENCHMARK(BM_RedrawKeepingLog)->Arg(1000)->Arg(4000)->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedrawTakingLog)->Arg(1000)->Arg(4000)->Iterations(200)->Unit(benchmark::kMillisecond);
OMBRA_BENCH_RATIO(BM_RedrawKeepingLog, BM_RedrawTakingLog);

}  // namespace
