// The annotation list's export and deletion on documents of 10 deletable
// annotations a page (squares), beside the plain walk of the same
// annotations through PDModel (page by page: acquire, count, each
// annotation and its subtype). Items: annotations (rows); sizes 100, 1,000
// and 2,000 pages (1,000, 10,000 and 20,000 rows). The per-row time stays
// flat: each row text is made once, and a deletion drops its row in place
// (the rows after it move, and none do when the rows go from the last one
// up) without rebuilding the list or renumbering a page.
#include <benchmark/benchmark.h>

#include <map>
#include <sstream>
#include <string>

#include "bench/support/bench_pdfs.h"
#include "bench/support/bench_viewer.h"
#include "bench/support/ratios.h"
#include "tests/fixtures/pdf_fixtures.h"
#include "viewer/core/op_impls.h"
#include "viewer/core/plugin_loader.h"
#include "viewer/doc/documents.h"
#include "viewer/session/script_runner.h"

namespace {

using namespace ombra;
namespace PDModel = viewer::impl::PDModel;

inline constexpr int kSquaresPerPage = 10;

// A document of `pages` pages with 10 dated squares each (made once).
const std::string& SquaresPdf(int pages) {
  static std::map<int, std::string> made;
  auto found = made.find(pages);
  if (found != made.end()) return found->second;
  fixtures::DocSpec spec;
  spec.pages.resize(static_cast<std::size_t>(pages));
  for (auto& page : spec.pages) {
    for (int i = 0; i < kSquaresPerPage; ++i) {
      fixtures::AnnotSpec square;
      square.subtype = "Square";
      square.rect = fixtures::Box{10.0 + i * 20, 10, 25.0 + i * 20, 25};
      square.date = "D:19990101000000";
      page.annots.push_back(square);
    }
  }
  const std::string path = bench::BenchFolder() + "/squares-" + std::to_string(pages) + ".pdf";
  fixtures::WritePdf(spec, path);
  return made.emplace(pages, path).first->second;
}

void Command(const std::string& line) {
  std::ostringstream out;
  std::ostringstream err;
  if (!viewer::RunScriptLine(line, out, err)) throw std::runtime_error(line + ": " + err.str());
}

// The list opened on the document, glintlist32 loaded.
void OpenList(const std::string& path) {
  Command("open " + path);
  Command("menu Extensions/Ombra/Glintlist");
}

void BM_AnnotWalk(benchmark::State& state) {
  const int pages = static_cast<int>(state.range(0));
  bench::FreshViewer fresh;
  const ViewDoc doc = viewer::OpenDocument(SquaresPdf(pages));
  const Doc model = viewer::ModelOf(doc);
  for (auto _ : state) {
    const Int32 count = PDModel::GetPageCount(model);
    for (Int32 p = 0; p < count; ++p) {
      const Page page = PDModel::AcquirePage(model, p);
      const Int32 annots = PDModel::GetAnnotCount(page);
      for (Int32 i = 0; i < annots; ++i) benchmark::DoNotOptimize(PDModel::GetAnnotSubtype(PDModel::GetAnnot(page, i)));
      PDModel::ReleasePage(page);
    }
  }
  state.SetItemsProcessed(state.iterations() * pages * kSquaresPerPage);
}

void BM_ListExport(benchmark::State& state) {
  const int pages = static_cast<int>(state.range(0));
  bench::FreshViewer fresh;
  viewer::LoadPlugIn(std::string(OMBRA_PLUGIN_DIR) + "/glintlist32.api");
  OpenList(SquaresPdf(pages));
  const std::string file = bench::BenchFolder() + "/export.txt";
  for (auto _ : state) {
    Command("file-answer " + file);
    Command("messagebox-answer Yes");
    Command("window \"Glint Window 1.2\" press 1017");
  }
  state.SetItemsProcessed(state.iterations() * pages * kSquaresPerPage);
}

void BM_ListSelectAllDelete(benchmark::State& state) {
  const int pages = static_cast<int>(state.range(0));
  bench::FreshViewer fresh;
  viewer::LoadPlugIn(std::string(OMBRA_PLUGIN_DIR) + "/glintlist32.api");
  for (auto _ : state) {
    state.PauseTiming();
    OpenList(SquaresPdf(pages));
    state.ResumeTiming();
    Command("window \"Glint Window 1.2\" press 1006; press 1008");
    state.PauseTiming();
    Command("close");
    Command("window \"Glint Window 1.2\" close");
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * pages * kSquaresPerPage);
}

}  // namespace

BENCHMARK(BM_AnnotWalk)->Arg(100)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListExport)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListSelectAllDelete)->Arg(100)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(2);
OMBRA_BENCH_RATIO(BM_ListExport, BM_AnnotWalk);
OMBRA_BENCH_RATIO(BM_ListSelectAllDelete, BM_AnnotWalk);
