// The text commands on a one-page index of N entry lines ("Entry NNN .......
// P", P a page of a 50-page document, on a tall page): threadly32 and
// tabsmith32 with the end-of-line scan, beside one pass over the same
// selected words that reads each word's quad, text, style, font name and
// metrics once through the host's operations. Items: selected words. The
// scans are linear in the words: the ratio at 1,000 entries stays within 1.3
// times the ratio at 200 (it falls, as the command's fixed part weighs less
// per word). The outline command also runs on an index of 100 entries in a
// document that holds an outline of 10,000 entries already: the first new
// entry reads the held chain from /First once (each held entry's first read
// from the file, which dominates; a /Last the file names is not taken on
// trust), each one after it goes after the entry made before it at the cost
// of the same command under no outline (the ratio line beside
// BM_TabsmithEndOfLine of the same size shows the two together).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>

#include "bench/support/bench_pdfs.h"
#include "bench/support/bench_viewer.h"
#include "bench/support/ratios.h"
#include "tests/fixtures/pdf_fixtures.h"
#include "viewer/core/atoms.h"
#include "viewer/core/op_impls.h"
#include "viewer/core/plugin_loader.h"
#include "viewer/doc/documents.h"
#include "viewer/ui/menus.h"
#include "viewer/view/page_text.h"
#include "viewer/view/selections.h"
#include "viewer/view/text_selections.h"

namespace {

using namespace ombra;
namespace PDModel = viewer::impl::PDModel;

constexpr int kPages = 50;
constexpr double kLineStep = 14;

// Entries of the outline the index holds before the command adds its own.
constexpr int kHeldOutline = 10000;

// The index of `entries` lines, under an outline of `outline` entries (one
// level, each to a page of the document), made once per size.
const std::string& IndexPdf(int entries, int outline = 0) {
  static std::map<std::pair<int, int>, std::string> made;
  auto it = made.find({entries, outline});
  if (it != made.end()) return it->second;
  fixtures::DocSpec spec = fixtures::ManyPages(kPages);
  for (int k = 0; k < outline; ++k) spec.outline.push_back({"Held " + std::to_string(k + 1), k % kPages, {}});
  const double height = kLineStep * entries + 144;
  spec.pages.front().mediaBox = fixtures::Box{0, 0, 612, height};
  spec.pages.front().lines.clear();
  for (int k = 0; k < entries; ++k) {
    char text[64];
    std::snprintf(text, sizeof text, "Entry %03d ....... %d", k + 1, k % kPages + 1);
    spec.pages.front().lines.push_back({text, 72, height - 72 - kLineStep * k, "Times-Roman", 12});
  }
  const std::string path =
      bench::BenchFolder() + "/index-" + std::to_string(entries) + "-" + std::to_string(outline) + ".pdf";
  fixtures::WritePdf(spec, path);
  return made.emplace(std::pair(entries, outline), path).first->second;
}

// Opens the index with its words read and every word selected; answers the
// number of words.
std::size_t OpenSelected(int entries, ViewDoc* doc, int outline = 0) {
  *doc = viewer::OpenDocument(IndexPdf(entries, outline));
  const Doc model = viewer::ModelOf(*doc);
  const std::size_t words = viewer::PageWords(model, 0)->size();
  viewer::TextSelectionObject& all =
      viewer::MakeTextSelectionFromRect(model, 0, FixedRect{0, 32767 * kFixedOne, 612 * kFixedOne, 0});
  viewer::SelectData(*doc, viewer::AtomOf("Text"), viewer::HandleOf(all));
  return words;
}

void BM_SelectedWordPass(benchmark::State& state) {
  bench::FreshViewer fresh;
  ViewDoc doc = nullptr;
  const std::size_t words = OpenSelected(static_cast<int>(state.range(0)), &doc);
  const Doc model = viewer::ModelOf(doc);
  for (auto _ : state) {
    WordFinder finder = PDModel::NewWordFinder(model, 0, nullptr, nullptr, 0, 2, nullptr);
    Word* list = nullptr;
    Word* sorted = nullptr;
    Int32 count = 0;
    PDModel::AcquireWordList(finder, 0, &list, nullptr, &sorted, &count);
    for (Int32 i = 0; i < count; ++i) {
      Word word = PDModel::GetWordAt(finder, i);
      Quad quad;
      PDModel::GetWordQuad(word, 0, &quad);
      char text[256];
      PDModel::GetWordText(word, text, 255);
      Style style = PDModel::GetWordCharStyle(finder, word, 0);
      Font font = PDModel::GetStyleFont(style);
      char name[64];
      PDModel::GetFontName(font, name, sizeof name);
      FontMetrics metrics;
      PDModel::GetFontMetrics(font, &metrics, sizeof metrics);
      benchmark::DoNotOptimize(PDModel::GetStyleFontSize(style));
      benchmark::DoNotOptimize(quad);
      benchmark::DoNotOptimize(text);
      benchmark::DoNotOptimize(metrics);
    }
    PDModel::ReleaseWordList(finder, 0);
    PDModel::DestroyWordFinder(finder);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(words));
}

// One run of a plug-in's command per iteration, on a freshly opened index
// (the opening, the reading of the words and the selection are not timed).
void RunCommand(benchmark::State& state, const char* plugIn, const char* itemPath, int outline = 0) {
  bench::FreshViewer fresh;
  viewer::LoadPlugIn(std::string(OMBRA_PLUGIN_DIR) + "/" + plugIn + ".api");
  const MenuItem item = viewer::FindMenuItemByPath(itemPath);
  std::size_t words = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ViewDoc doc = nullptr;
    words = OpenSelected(static_cast<int>(state.range(0)), &doc, outline);
    state.ResumeTiming();
    viewer::ExecuteMenuItem(item);
    state.PauseTiming();
    viewer::CloseDocument(doc);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(words));
}

void BM_ThreadlyEndOfLine(benchmark::State& state) {
  RunCommand(state, "threadly32", "Extensions/Ombra/Threadly");
}

void BM_TabsmithEndOfLine(benchmark::State& state) {
  RunCommand(state, "tabsmith32", "Extensions/Ombra/Tabsmith");
}

void BM_TabsmithUnderHeldOutline(benchmark::State& state) {
  RunCommand(state, "tabsmith32", "Extensions/Ombra/Tabsmith", kHeldOutline);
}

BENCHMARK(BM_SelectedWordPass)->Arg(100)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ThreadlyEndOfLine)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TabsmithEndOfLine)->Arg(100)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TabsmithUnderHeldOutline)->Arg(100)->Unit(benchmark::kMicrosecond);
OMBRA_BENCH_RATIO(BM_ThreadlyEndOfLine, BM_SelectedWordPass);
OMBRA_BENCH_RATIO(BM_TabsmithEndOfLine, BM_SelectedWordPass);
OMBRA_BENCH_RATIO(BM_TabsmithUnderHeldOutline, BM_TabsmithEndOfLine);

}  // namespace
