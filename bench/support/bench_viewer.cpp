/*
 * Resets the viewer and the platform on construction and again on destruction, and points the
 * settings at a folder inside the run's temporary folder.
 */
#include "bench/support/bench_viewer.h"

#include <filesystem>

#include "bench/support/bench_pdfs.h"
#include "platform/setup.h"
#include "viewer/core/viewer_state.h"

namespace ombra::bench {

FreshViewer::FreshViewer() {
  viewer::ResetViewer();
  platform::ResetForTest();
  const std::string folder = BenchFolder() + "/settings";
  // The folder is created only if absent, so later FreshViewers reuse it and its contents.
  std::filesystem::create_directories(folder);
  platform::SetSettingsFolder(folder);
}

FreshViewer::~FreshViewer() {
  viewer::ResetViewer();
  platform::ResetForTest();
}

}  // namespace ombra::bench
