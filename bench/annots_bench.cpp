// The annotations of one page: a full pass through PDModel (count, then
// each annotation's subtype and rectangle) and the host's drawing of the
// page, beside qpdf's walk of the same /Annots array. Items: annotations;
// the time per annotation stays flat from 100 to 10,000.
#include <benchmark/benchmark.h>
#include <qpdf/QPDF.hh>

#include "bench/support/baselines.h"
#include "bench/support/bench_pdfs.h"
#include "bench/support/bench_viewer.h"
#include "bench/support/ratios.h"
#include "viewer/core/op_impls.h"
#include "viewer/doc/documents.h"
#include "viewer/view/page_views.h"

namespace {

using namespace ombra;
namespace PDModel = viewer::impl::PDModel;

void BM_AnnotPass(benchmark::State& state) {
  const int annots = static_cast<int>(state.range(0));
  bench::FreshViewer fresh;
  const ViewDoc doc = viewer::OpenDocument(bench::PdfOfAnnots(annots));
  const Page page = viewer::PageOf(viewer::ModelOf(doc), 0);
  for (auto _ : state) {
    const Int32 count = PDModel::GetAnnotCount(page);
    for (Int32 i = 0; i < count; ++i) {
      const Annot annot = PDModel::GetAnnot(page, i);
      FixedRect rect;
      PDModel::GetAnnotRect(annot, &rect);
      benchmark::DoNotOptimize(PDModel::GetAnnotSubtype(annot));
      benchmark::DoNotOptimize(rect);
    }
  }
  state.SetItemsProcessed(state.iterations() * annots);
}

void BM_AnnotDraw(benchmark::State& state) {
  const int annots = static_cast<int>(state.range(0));
  bench::FreshViewer fresh;
  const ViewDoc doc = viewer::OpenDocument(bench::PdfOfAnnots(annots));
  viewer::PageViewObject& view = viewer::PageViewFor(doc);
  for (auto _ : state) {
    viewer::Invalidate(view, viewer::ApertureOf(view));
    viewer::DrawPending(view);
    benchmark::DoNotOptimize(viewer::TakeDrawingLog(view));
  }
  state.SetItemsProcessed(state.iterations() * annots);
}

// The same walk on a file qpdf holds open, as the viewer holds its document.
void BM_QpdfAnnotsWalk(benchmark::State& state) {
  const int annots = static_cast<int>(state.range(0));
  QPDF pdf;
  pdf.processFile(bench::PdfOfAnnots(annots).c_str());
  bench::QpdfAnnotsWalk(pdf);  // resolves the objects, as the viewer's open did
  for (auto _ : state) benchmark::DoNotOptimize(bench::QpdfAnnotsWalk(pdf));
  state.SetItemsProcessed(state.iterations() * annots);
}

BENCHMARK(BM_AnnotPass)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AnnotDraw)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QpdfAnnotsWalk)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
OMBRA_BENCH_RATIO(BM_AnnotPass, BM_QpdfAnnotsWalk);
OMBRA_BENCH_RATIO(BM_AnnotDraw, BM_QpdfAnnotsWalk);

}  // namespace
