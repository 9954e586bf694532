// Reading the words of pages in the viewer (what a word finder acquires:
// texts, boxes, styles), beside poppler's own word listing of the same
// pages measured in the same run. Items: words.
//
//   BM_ViewerWords          a fresh document each iteration (opened and
//                           closed untimed; poppler's view of the file is
//                           made at the first word, timed), every page's
//                           words read once
//   BM_PopplerWordListing   poppler-cpp's text boxes of the same pages, with
//                           the document loaded each iteration
//   BM_PdftotextWordListing pdftotext -bbox's work in-process: poppler's
//                           core text output, the document loaded each
//                           iteration
//   BM_PdftotextProcess     `pdftotext -bbox` of the same pages as a process;
//                           its time is the child's CPU time, start-up
//                           included
//
// Sizes: 10 and 100 of the valgrind manual's dense pages (from page 23,
// about 500 words a page), and 100 and 1,000 generated pages (20 short
// lines each).
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bench/support/baselines.h"
#include "bench/support/bench_pdfs.h"
#include "bench/support/bench_viewer.h"
#include "bench/support/ratios.h"
#include "viewer/doc/documents.h"
#include "viewer/view/page_text.h"

extern char** environ;

namespace {

using namespace ombra;

constexpr int kManualFirstPage = 22;  // 0-based: page 23

struct Pages {
  std::string path;  // "" when the file is missing
  int first = 0;     // 0-based
  int count = 0;
};

// Arguments: {generated (0: the manual, 1: generated pages), pages}.
Pages PagesOf(const benchmark::State& state) {
  const int count = static_cast<int>(state.range(1));
  if (state.range(0) == 0) return {bench::ValgrindManualPdf(), kManualFirstPage, count};
  return {bench::PdfOfPages(count), 0, count};
}

bool Usable(benchmark::State& state, const Pages& pages) {
  if (!pages.path.empty()) return true;
  state.SkipWithError("the valgrind manual is not installed (package valgrind)");
  return false;
}

double ChildrenCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void BM_ViewerWords(benchmark::State& state) {
  const Pages pages = PagesOf(state);
  if (!Usable(state, pages)) return;
  bench::FreshViewer fresh;
  std::int64_t words = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const ViewDoc doc = viewer::OpenDocument(pages.path);
    const Doc model = viewer::ModelOf(doc);
    state.ResumeTiming();
    for (int p = pages.first; p < pages.first + pages.count; ++p) {
      words += static_cast<std::int64_t>(viewer::PageWords(model, p)->size());
    }
    state.PauseTiming();
    viewer::CloseDocument(doc);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(words);
}

void BM_PopplerWordListing(benchmark::State& state) {
  const Pages pages = PagesOf(state);
  if (!Usable(state, pages)) return;
  std::int64_t words = 0;
  for (auto _ : state) words += bench::PopplerWordListing(pages.path, pages.first, pages.count);
  state.SetItemsProcessed(words);
}

void BM_PdftotextWordListing(benchmark::State& state) {
  const Pages pages = PagesOf(state);
  if (!Usable(state, pages)) return;
  std::int64_t words = 0;
  for (auto _ : state) words += bench::PdftotextWordListing(pages.path, pages.first, pages.count);
  state.SetItemsProcessed(words);
}

void BM_PdftotextProcess(benchmark::State& state) {
  const Pages pages = PagesOf(state);
  if (!Usable(state, pages)) return;
  const std::int64_t perRun = bench::PopplerWordListing(pages.path, pages.first, pages.count);
  std::vector<std::string> args{"pdftotext", "-bbox", "-f", std::to_string(pages.first + 1), "-l",
                                std::to_string(pages.first + pages.count), pages.path, "/dev/null"};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (auto _ : state) {
    const double before = ChildrenCpuSeconds();
    pid_t child = 0;
    int status = 0;
    if (posix_spawnp(&child, "pdftotext", nullptr, nullptr, argv.data(), environ) != 0 ||
        waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("pdftotext failed (package poppler-utils)");
      return;
    }
    state.SetIterationTime(ChildrenCpuSeconds() - before);
  }
  state.SetItemsProcessed(state.iterations() * perRun);
}

void Sizes(benchmark::internal::Benchmark* b) {
  b->ArgNames({"generated", "pages"});
  b->Args({0, 10})->Args({0, 100})->Args({1, 100})->Args({1, 1000});
  b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_ViewerWords)->Apply(Sizes);
BENCHMARK(BM_PopplerWordListing)->Apply(Sizes);
BENCHMARK(BM_PdftotextWordListing)->Apply(Sizes);
BENCHMARK(BM_PdftotextProcess)->Apply(Sizes)->UseManualTime();
OMBRA_BENCH_RATIO(BM_ViewerWords, BM_PopplerWordListing);
OMBRA_BENCH_RATIO(BM_ViewerWords, BM_PdftotextWordListing);
OMBRA_BENCH_RATIO(BM_ViewerWords, BM_PdftotextProcess);

}  // namespace
