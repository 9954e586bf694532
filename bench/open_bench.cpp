// Opening and closing a document in the viewer, without plug-ins and with
// all eleven loaded (glintlist32 listens for undated annotations, so every
// open looks for them), beside qpdf's plain page walk of the same file:
// generated files of 100, 1,000 and 5,000 pages (items: pages) and the
// valgrind manual.
#include <benchmark/benchmark.h>

#include "bench/support/baselines.h"
#include "bench/support/bench_pdfs.h"
#include "bench/support/bench_viewer.h"
#include "bench/support/ratios.h"
#include "viewer/core/plugin_loader.h"
#include "viewer/doc/documents.h"

namespace {

using namespace ombra;

void BM_ViewerOpenClose(benchmark::State& state) {
  const int pages = static_cast<int>(state.range(0));
  const std::string& path = bench::PdfOfPages(pages);
  bench::FreshViewer fresh;
  for (auto _ : state) {
    const ViewDoc doc = viewer::OpenDocument(path);
    benchmark::DoNotOptimize(doc);
    viewer::CloseDocument(doc);
  }
  state.SetItemsProcessed(state.iterations() * pages);
}

void BM_ViewerOpenClosePlugIns(benchmark::State& state) {
  const int pages = static_cast<int>(state.range(0));
  const std::string& path = bench::PdfOfPages(pages);
  bench::FreshViewer fresh;
  viewer::LoadPlugInFolder(OMBRA_PLUGIN_DIR);
  for (auto _ : state) viewer::CloseDocument(viewer::OpenDocument(path));
  state.SetItemsProcessed(state.iterations() * pages);
}

void BM_QpdfPageWalk(benchmark::State& state) {
  const int pages = static_cast<int>(state.range(0));
  const std::string& path = bench::PdfOfPages(pages);
  for (auto _ : state) benchmark::DoNotOptimize(bench::QpdfPageWalk(path));
  state.SetItemsProcessed(state.iterations() * pages);
}

// The same on Debian's valgrind manual (397 pages, 803 links).
void BM_ViewerOpenCloseManual(benchmark::State& state) {
  const std::string& path = bench::ValgrindManualPdf();
  if (path.empty()) return state.SkipWithError("the valgrind manual is not installed (package valgrind)");
  bench::FreshViewer fresh;
  for (auto _ : state) viewer::CloseDocument(viewer::OpenDocument(path));
}

void BM_ViewerOpenClosePlugInsManual(benchmark::State& state) {
  const std::string& path = bench::ValgrindManualPdf();
  if (path.empty()) return state.SkipWithError("the valgrind manual is not installed (package valgrind)");
  bench::FreshViewer fresh;
  viewer::LoadPlugInFolder(OMBRA_PLUGIN_DIR);
  for (auto _ : state) viewer::CloseDocument(viewer::OpenDocument(path));
}

void BM_QpdfPageWalkManual(benchmark::State& state) {
  const std::string& path = bench::ValgrindManualPdf();
  if (path.empty()) return state.SkipWithError("the valgrind manual is not installed (package valgrind)");
  for (auto _ : state) benchmark::DoNotOptimize(bench::QpdfPageWalk(path));
}

// Only the file's structure is read at open, never page contents: 400 pages
// of 1 and of 50 lines of text open in about the same time.
void BM_ViewerOpenText(benchmark::State& state) {
  const std::string& path = bench::GeneratedPdf({400, 0, static_cast<int>(state.range(0))});
  bench::FreshViewer fresh;
  for (auto _ : state) viewer::CloseDocument(viewer::OpenDocument(path));
}

BENCHMARK(BM_ViewerOpenText)->Arg(1)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ViewerOpenClose)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ViewerOpenClosePlugIns)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QpdfPageWalk)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
OMBRA_BENCH_RATIO(BM_ViewerOpenClose, BM_QpdfPageWalk);
OMBRA_BENCH_RATIO(BM_ViewerOpenClosePlugIns, BM_QpdfPageWalk);
BENCHMARK(BM_ViewerOpenCloseManual)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ViewerOpenClosePlugInsManual)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QpdfPageWalkManual)->Unit(benchmark::kMillisecond);
OMBRA_BENCH_RATIO(BM_ViewerOpenCloseManual, BM_QpdfPageWalkManual);
OMBRA_BENCH_RATIO(BM_ViewerOpenClosePlugInsManual, BM_QpdfPageWalkManual);

}  // namespace
