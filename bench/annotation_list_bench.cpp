// glintlist32's list window on generated documents of N pages with 10
// annotations each (notes with titles and dates, and GoTo links), N = 100
// and 1,000:
//   BM_OpenList          the opening command: count pass, gather pass and
//                        the first paint, which formats only the visible rows
//   BM_OpenListFiltered  the same with the information filter on (its
//                        contains text is read once per rebuild)
//   BM_SelectAll         Select All on the open list
//   BM_AnnotWalkTwice    the baseline: two plain walks of the same
//                        annotations through the viewer's operations,
//                        reading what the passes read
// Items: annotations; every time is printed with its ratio to the baseline.
#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "bench/support/bench_pdfs.h"
#include "bench/support/bench_viewer.h"
#include "bench/support/ratios.h"
#include "platform/modeless.h"
#include "platform/profile.h"
#include "platform/window.h"
#include "tests/fixtures/pdf_fixtures.h"
#include "viewer/core/op_impls.h"
#include "viewer/core/plugin_loader.h"
#include "viewer/doc/documents.h"
#include "viewer/ui/menus.h"

namespace {

using namespace ombra;
namespace PDModel = viewer::impl::PDModel;
namespace Core = viewer::impl::Core;

constexpr int kAnnotsPerPage = 10;
constexpr char kListTitle[] = "Glint Window 1.2";

// `pages` pages of 10 annotations: notes with a title and a date and GoTo
// links to the next page, alternating.
const std::string& PdfOfListedPages(int pages) {
  static std::map<int, std::string> made;
  auto found = made.find(pages);
  if (found != made.end()) return found->second;
  fixtures::DocSpec spec;
  for (int p = 0; p < pages; ++p) {
    fixtures::PageSpec page;
    for (int a = 0; a < kAnnotsPerPage; ++a) {
      fixtures::AnnotSpec annot;
      const double x = 20 + a * 30.0;
      annot.rect = {x, 100, x + 20, 120};
      if (a % 2 == 0) {
        annot.title = "Reviewer " + std::to_string(a);
        annot.date = "D:19970305140709";
      } else {
        annot.subtype = "Link";
        annot.goToPage = (p + 1) % pages;
      }
      page.annots.push_back(annot);
    }
    spec.pages.push_back(page);
  }
  const std::string path = bench::BenchFolder() + "/listed-" + std::to_string(pages) + ".pdf";
  fixtures::WritePdf(spec, path);
  return made.emplace(pages, path).first->second;
}

void PressInList(const char* step) {
  std::vector<platform::DialogStep> steps;
  std::string error;
  platform::ParseDialogSteps(step, &steps, &error);
  platform::ActOnWindow(platform::FindTopLevelWindow(kListTitle), steps);
}

// Loads glintlist32 (with the information filter on when asked) and opens
// the document.
void Prepare(int pages, bool filtered) {
  if (filtered) {
    WritePrivateProfileString("Glintlist 1.2", "informationChoice", "3", "ombra12.ini");
    WritePrivateProfileString("Glintlist 1.2", "string1", "Reviewer", "ombra12.ini");
  }
  viewer::LoadPlugIn(std::string(OMBRA_PLUGIN_DIR) + "/glintlist32.api");
  viewer::OpenDocument(PdfOfListedPages(pages));
}

void OpenList(benchmark::State& state, bool filtered) {
  const int pages = static_cast<int>(state.range(0));
  bench::FreshViewer fresh;
  Prepare(pages, filtered);
  const auto item = viewer::FindMenuItemByPath("Extensions/Ombra/Glintlist");
  for (auto _ : state) {
    viewer::ExecuteMenuItem(item);
    platform::PaintPendingWindows();
    state.PauseTiming();
    PressInList("close");
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * pages * kAnnotsPerPage);
}

void BM_OpenList(benchmark::State& state) { OpenList(state, false); }
void BM_OpenListFiltered(benchmark::State& state) { OpenList(state, true); }

void BM_SelectAll(benchmark::State& state) {
  const int pages = static_cast<int>(state.range(0));
  bench::FreshViewer fresh;
  Prepare(pages, false);
  viewer::ExecuteMenuItem(viewer::FindMenuItemByPath("Extensions/Ombra/Glintlist"));
  platform::PaintPendingWindows();
  for (auto _ : state) PressInList("press 1006");
  state.SetItemsProcessed(state.iterations() * pages * kAnnotsPerPage);
}

void BM_AnnotWalkTwice(benchmark::State& state) {
  const int pages = static_cast<int>(state.range(0));
  bench::FreshViewer fresh;
  const Doc doc = viewer::ModelOf(viewer::OpenDocument(PdfOfListedPages(pages)));
  for (auto _ : state) {
    for (int pass = 0; pass < 2; ++pass) {
      const Int32 count = PDModel::GetPageCount(doc);
      for (Int32 p = 0; p < count; ++p) {
        const Page page = PDModel::AcquirePage(doc, p);
        const Int32 annots = PDModel::GetAnnotCount(page);
        for (Int32 i = 0; i < annots; ++i) {
          const Annot annot = PDModel::GetAnnot(page, i);
          benchmark::DoNotOptimize(Core::StringFromAtom(PDModel::GetAnnotSubtype(annot)));
        }
        PDModel::ReleasePage(page);
      }
    }
  }
  state.SetItemsProcessed(state.iterations() * pages * kAnnotsPerPage);
}

BENCHMARK(BM_OpenList)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenListFiltered)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectAll)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnnotWalkTwice)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
OMBRA_BENCH_RATIO(BM_OpenList, BM_AnnotWalkTwice);
OMBRA_BENCH_RATIO(BM_OpenListFiltered, BM_AnnotWalkTwice);
OMBRA_BENCH_RATIO(BM_SelectAll, BM_AnnotWalkTwice);

}  // namespace
