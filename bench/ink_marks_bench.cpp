// scribbet32's ink marks: redrawing a page with one mark of N points
// (N = 10,000 and 100,000, read from a generated file), beside recording
// the same number of points with the capture tool (strokes of at most
// kStrokePoints points, each point converted, stored and its segment
// drawn); both take the view's drawing log. Items: points. A redraw converts each point to the device and
// draws its segment; it stays within 1.5 times the recording's cost per
// point, and both stay flat as N grows.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "bench/support/bench_pdfs.h"
#include "bench/support/bench_viewer.h"
#include "bench/support/ratios.h"
#include "tests/fixtures/pdf_fixtures.h"
#include "viewer/core/op_impls.h"
#include "viewer/core/plugin_loader.h"
#include "viewer/doc/documents.h"
#include "viewer/ui/menus.h"
#include "viewer/view/input.h"
#include "viewer/view/page_views.h"

namespace {

using namespace ombra;

// The capture tool keeps at most 32,700 array elements a stroke (16,348
// points); longer recordings are made of strokes of this many points.
constexpr int kStrokePoints = 16000;
// Points run along rows of this many pixels, one pixel apart.
constexpr int kRowLength = 560;
constexpr int kRows = 700;
constexpr int kMargin = 20;

// The i-th device point of a path: every point differs from the one before.
viewer::DevicePoint PathPoint(int i) {
  return viewer::DevicePoint{static_cast<Int16>(kMargin + i % kRowLength),
                             static_cast<Int16>(kMargin + i / kRowLength % kRows)};
}

// One page (US Letter, at zoom 1 device (x, y) is page (x, 792 - y)) with
// one ink mark of `points` points along the same path.
const std::string& PdfOfInkMark(int points) {
  static std::map<int, std::string> made;
  auto found = made.find(points);
  if (found != made.end()) return found->second;
  std::string ink = "[1 0 0 0";
  ink.reserve(static_cast<std::size_t>(points) * 9 + 16);
  for (int i = 0; i < points; ++i) {
    const viewer::DevicePoint p = PathPoint(i);
    ink += ' ' + std::to_string(p.x) + ' ' + std::to_string(792 - p.y);
  }
  ink += ']';
  fixtures::AnnotSpec mark;
  mark.subtype = "VELK_scribbet";
  mark.rect = fixtures::Box{kMargin, 792.0 - kMargin - kRows, kMargin + kRowLength, 792.0 - kMargin};
  mark.extra = "/C [0 0 1] /ColorInk " + ink;
  fixtures::DocSpec spec;
  fixtures::PageSpec page;
  page.annots.push_back(mark);
  spec.pages.push_back(page);
  const std::string path = bench::BenchFolder() + "/ink-" + std::to_string(points) + ".pdf";
  fixtures::WritePdf(spec, path);
  return made.emplace(points, path).first->second;
}

void BM_InkRedraw(benchmark::State& state) {
  const int points = static_cast<int>(state.range(0));
  bench::FreshViewer fresh;
  viewer::LoadPlugIn(std::string(OMBRA_PLUGIN_DIR) + "/scribbet32.api");
  const ViewDoc doc = viewer::OpenDocument(PdfOfInkMark(points));
  viewer::PageViewObject& view = viewer::PageViewFor(doc);
  // The first draw reads the mark from the file; the timed ones draw again.
  viewer::Invalidate(view, viewer::ApertureOf(view));
  viewer::DrawPending(view);
  viewer::TakeDrawingLog(view);
  for (auto _ : state) {
    viewer::Invalidate(view, viewer::ApertureOf(view));
    viewer::DrawPending(view);
    benchmark::DoNotOptimize(viewer::TakeDrawingLog(view));
  }
  state.SetItemsProcessed(state.iterations() * points);
}

// Recording `points` points with the ink tool on an empty page.
void BM_InkRecord(benchmark::State& state) {
  const int points = static_cast<int>(state.range(0));
  bench::FreshViewer fresh;
  viewer::LoadPlugIn(std::string(OMBRA_PLUGIN_DIR) + "/scribbet32.api");
  fixtures::DocSpec spec;
  spec.pages.emplace_back();
  const std::string path = bench::BenchFolder() + "/ink-empty.pdf";
  fixtures::WritePdf(spec, path);
  std::vector<std::vector<viewer::DevicePoint>> strokes;
  for (int first = 0; first < points; first += kStrokePoints) {
    std::vector<viewer::DevicePoint>& stroke = strokes.emplace_back();
    for (int i = first; i < std::min(points, first + kStrokePoints); ++i) stroke.push_back(PathPoint(i));
  }
  const MenuItem tool = viewer::FindMenuItemByPath("Extensions/Ombra/Scribbet");
  bool everyStrokeMarked = true;
  for (auto _ : state) {
    // Each stroke on a freshly opened page, the ink tool taken for it.
    for (const auto& stroke : strokes) {
      state.PauseTiming();
      const ViewDoc doc = viewer::OpenDocument(path);
      const PageView view = viewer::HandleOf(viewer::PageViewFor(doc));
      viewer::ExecuteMenuItem(tool);
      state.ResumeTiming();
      benchmark::DoNotOptimize(viewer::RunGesture(view, stroke));
      // The segments drawn go into the view's log, as a redraw's do.
      benchmark::DoNotOptimize(viewer::TakeDrawingLog(viewer::PageViewFor(doc)));
      state.PauseTiming();
      everyStrokeMarked = everyStrokeMarked &&
                          viewer::impl::PDModel::GetAnnotCount(viewer::PageOf(viewer::ModelOf(doc), 0)) == 1;
      viewer::CloseDocument(doc);
      state.ResumeTiming();
    }
  }
  if (!everyStrokeMarked) state.SkipWithError("a stroke made no mark");
  state.SetItemsProcessed(state.iterations() * points);
}

BENCHMARK(BM_InkRedraw)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InkRecord)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
OMBRA_BENCH_RATIO(BM_InkRedraw, BM_InkRecord);

}  // namespace
