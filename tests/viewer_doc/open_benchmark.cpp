// Opening a 400-page document: only the file's structure is read (no page
// contents, no words), so the time grows with the page tree, not the text.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "tests/fixtures/pdf_fixtures.h"
#include "viewer/core/viewer_state.h"
#include "viewer/doc/documents.h"

namespace {

std::string FixturePath(int pages, int linesPerPage) {
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("ombra-bench-" + std::to_string(pages) + "x" + std::to_string(linesPerPage) + ".pdf"))
                               .string();
  if (!std::filesystem::exists(path)) {
    ombra::fixtures::DocSpec spec = ombra::fixtures::ManyPages(pages);
    for (auto& page : spec.pages) {
      for (int i = 1; i < linesPerPage; ++i) {
        page.lines.push_back({"A line of text that nobody needs to read when the file opens.", 72,
                              720.0 - 12 * i, "Times-Roman", 10});
      }
    }
    ombra::fixtures::WritePdf(spec, path);
  }
  return path;
}

void BM_OpenDocument(benchmark::State& state) {
  const std::string path = FixturePath(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) {
    ombra::ViewDoc doc = ombra::viewer::OpenDocument(path);
    benchmark::DoNotOptimize(doc);
    ombra::viewer::CloseDocument(doc);
  }
}
// 400 pages with 1 and with 50 lines each: about the same time.
BENCHMARK(BM_OpenDocument)->Args({400, 1})->Args({400, 50})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
