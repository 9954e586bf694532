// The link and outline commands on a real contents page: page 10 of
// Debian's valgrind manual, in the manual's first 106 pages and in the whole
// manual (397 pages), beside poppler's word listing of that page as
// `pdftotext -f 10 -l 10 -bbox` makes it (opening the file included).
//
// The smaller file is the fewest first pages that hold every page the
// contents page names (its entries run from page 61 to page 106): a page
// number past the document's end ends a command at its first entry (alert
// 10), so with fewer pages the command would do less than on the whole
// manual, not the same work. Both files have the same page 10 and the same
// targets; only the rest of the document differs.
//
//   BM_<Command>ContentsPage   what a session does: open the file, select
//                              the page's text (`select-text 10 0 792 612 0`),
//                              run the command, close
//   BM_<Command>OnSelection    the command alone on that selection (the
//                              rest is not timed): its added cost, the same
//                              for both files since it reads one page
//
// Items: runs. Each ratio stays within 1.5, at both sizes.
#include <benchmark/benchmark.h>

#include <sstream>
#include <stdexcept>
#include <string>

#include "bench/support/baselines.h"
#include "bench/support/bench_pdfs.h"
#include "bench/support/bench_viewer.h"
#include "bench/support/ratios.h"
#include "viewer/core/plugin_loader.h"
#include "viewer/session/script_runner.h"

namespace {

using namespace ombra;

constexpr int kContentsPage = 10;  // 1-based
constexpr int kLastTarget = 106;   // the last page the contents page names

void Command(const std::string& line) {
  std::ostringstream out;
  std::ostringstream err;
  if (!viewer::RunScriptLine(line, out, err)) throw std::runtime_error(line + ": " + err.str());
}

// The manual's first `pages` pages, or a skip message.
bool ManualOf(benchmark::State& state, std::string* path) {
  *path = bench::ValgrindManualPages(static_cast<int>(state.range(0)));
  if (path->empty()) state.SkipWithError("the valgrind manual is not installed (package valgrind)");
  return !path->empty();
}

void SelectContents(const std::string& path) {
  Command("open " + path);
  Command("select-text " + std::to_string(kContentsPage) + " 0 792 612 0");
}

void RunOnContentsPage(benchmark::State& state, const char* plugIn, const char* item, bool commandOnly) {
  std::string path;
  if (!ManualOf(state, &path)) return;
  bench::FreshViewer fresh;
  viewer::LoadPlugIn(std::string(OMBRA_PLUGIN_DIR) + "/" + plugIn + ".api");
  const std::string menu = std::string("menu ") + item;
  for (auto _ : state) {
    if (commandOnly) state.PauseTiming();
    SelectContents(path);
    if (commandOnly) state.ResumeTiming();
    Command(menu);
    if (commandOnly) state.PauseTiming();
    Command("close");
    if (commandOnly) state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_PdftotextContentsPage(benchmark::State& state) {
  std::string path;
  if (!ManualOf(state, &path)) return;
  for (auto _ : state) benchmark::DoNotOptimize(bench::PdftotextWordListing(path, kContentsPage - 1, 1));
  state.SetItemsProcessed(state.iterations());
}

void BM_ThreadlyContentsPage(benchmark::State& state) {
  RunOnContentsPage(state, "threadly32", "Extensions/Ombra/Threadly", false);
}
void BM_TabsmithContentsPage(benchmark::State& state) {
  RunOnContentsPage(state, "tabsmith32", "Extensions/Ombra/Tabsmith", false);
}
void BM_ThreadlyOnSelection(benchmark::State& state) {
  RunOnContentsPage(state, "threadly32", "Extensions/Ombra/Threadly", true);
}
void BM_TabsmithOnSelection(benchmark::State& state) {
  RunOnContentsPage(state, "tabsmith32", "Extensions/Ombra/Tabsmith", true);
}

BENCHMARK(BM_PdftotextContentsPage)->Arg(kLastTarget)->Arg(400)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ThreadlyContentsPage)->Arg(kLastTarget)->Arg(400)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TabsmithContentsPage)->Arg(kLastTarget)->Arg(400)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ThreadlyOnSelection)->Arg(kLastTarget)->Arg(400)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TabsmithOnSelection)->Arg(kLastTarget)->Arg(400)->Unit(benchmark::kMillisecond);
OMBRA_BENCH_RATIO(BM_ThreadlyContentsPage, BM_PdftotextContentsPage);
OMBRA_BENCH_RATIO(BM_TabsmithContentsPage, BM_PdftotextContentsPage);
OMBRA_BENCH_RATIO(BM_ThreadlyOnSelection, BM_PdftotextContentsPage);
OMBRA_BENCH_RATIO(BM_TabsmithOnSelection, BM_PdftotextContentsPage);

}  // namespace
