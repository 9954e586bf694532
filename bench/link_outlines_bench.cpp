// wirelamp32's outline pass: drawing a generated page of N links without a
// border (N = 100 and 2,000) with the outlines on, beside the same draw
// with them off (the baseline: the page, the page-drawn notification, no
// pass). Items: links; the time per link stays flat as N grows.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/support/bench_pdfs.h"
#include "bench/support/bench_viewer.h"
#include "bench/support/ratios.h"
#include "tests/fixtures/pdf_fixtures.h"
#include "viewer/core/plugin_loader.h"
#include "viewer/doc/documents.h"
#include "viewer/ui/menus.h"
#include "viewer/view/page_views.h"

namespace {

using namespace ombra;

// One page of `links` links with /Border [0 0 0] in a grid of small boxes.
fixtures::DocSpec BorderlessLinks(int links) {
  fixtures::DocSpec spec;
  fixtures::PageSpec page;
  for (int i = 0; i < links; ++i) {
    fixtures::AnnotSpec link;
    link.subtype = "Link";
    const double x = 20 + (i % 50) * 11.0;
    const double y = 20 + (i / 50 % 70) * 10.0;
    link.rect = {x, y, x + 9, y + 8};
    link.extra = "/Border [0 0 0]";
    page.annots.push_back(link);
  }
  spec.pages.push_back(page);
  return spec;
}

const std::string& PdfOfBorderlessLinks(int links) {
  return bench::NamedPdf("links-" + std::to_string(links), [links] { return BorderlessLinks(links); });
}

void DrawLinksPage(benchmark::State& state, bool outlinesOn) {
  const int links = static_cast<int>(state.range(0));
  bench::FreshViewer fresh;
  viewer::LoadPlugIn(std::string(OMBRA_PLUGIN_DIR) + "/wirelamp32.api");
  const ViewDoc doc = viewer::OpenDocument(PdfOfBorderlessLinks(links));
  viewer::PageViewObject& view = viewer::PageViewFor(doc);
  if (outlinesOn) viewer::ExecuteMenuItem(viewer::FindMenuItemByPath("Extensions/Ombra/Wirelamp"));
  for (auto _ : state) {
    viewer::Invalidate(view, viewer::ApertureOf(view));
    viewer::DrawPending(view);
    benchmark::DoNotOptimize(viewer::TakeDrawingLog(view));
  }
  state.SetItemsProcessed(state.iterations() * links);
}

void BM_DrawWithOutlines(benchmark::State& state) { DrawLinksPage(state, true); }
void BM_DrawWithoutOutlines(benchmark::State& state) { DrawLinksPage(state, false); }

BENCHMARK(BM_DrawWithOutlines)->Arg(100)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawWithoutOutlines)->Arg(100)->Arg(2000)->Unit(benchmark::kMicrosecond);
OMBRA_BENCH_RATIO(BM_DrawWithOutlines, BM_DrawWithoutOutlines);

}  // namespace
