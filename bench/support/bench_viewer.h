// The in-process viewer for benchmarks: a fresh viewer and platform with an
// empty temporary settings folder, taken apart again at the end.
//
//   static void BM_Something(benchmark::State& state) {
//     ombra::bench::FreshViewer viewer;                 // no plug-ins
//     for (auto _ : state) { ... viewer::OpenDocument(path) ... }
//   }
#pragma once

namespace ombra::bench {

class FreshViewer {
 public:
  FreshViewer();
  ~FreshViewer();
  FreshViewer(const FreshViewer&) = delete;
  FreshViewer& operator=(const FreshViewer&) = delete;
};

}  // namespace ombra::bench
