// Opening and closing a document in the viewer (no plug-ins), beside qpdf's
// plain page walk of the same file. Items: pages.
#include <benchmark/benchmark.h>

#include "bench/support/baselines.h"
#include "bench/support/bench_pdfs.h"
#include "bench/support/bench_viewer.h"
#include "bench/support/ratios.h"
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

void BM_QpdfPageWalk(benchmark::State& state) {
  const int pages = static_cast<int>(state.range(0));
  const std::string& path = bench::PdfOfPages(pages);
  for (auto _ : state) benchmark::DoNotOptimize(bench::QpdfPageWalk(path));
  state.SetItemsProcessed(state.iterations() * pages);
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
BENCHMARK(BM_QpdfPageWalk)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
OMBRA_BENCH_RATIO(BM_ViewerOpenClose, BM_QpdfPageWalk);

}  // namespace
