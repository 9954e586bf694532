// Every NAME.session of this folder, run by ombra-viewer with all plug-ins
// and fresh settings, prints exactly NAME.expected.
//
// In both files $BUILD stands for the build folder, $MANUAL for the bzip2
// manual and $WORK for a scratch folder of the run (the sample is copied
// there as work.pdf, so that scripts may change and save it); in the
// output, today's date and a time after it read <today> <time>, as the marks a
// script makes carry them. With OMBRA_UPDATE_TRANSCRIPTS set in the
// environment the run writes NAME.expected (to be read before committing).
// A NAME.args beside them holds further options of the viewer's command line
// for that script, on one line (for example --clock "1997-01-15 15:04:05",
// so that what the plug-ins read at load is fixed too).
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "tests/sessions/viewer_runs.h"
#include "tests/support/files_and_programs.h"
#include "tests/support/replaced.h"
#include "tests/support/viewer_test.h"

namespace ombra::test {
namespace {

namespace fs = std::filesystem;

std::string Today() {
  const std::time_t now = std::time(nullptr);
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", std::localtime(&now));
  return text;
}

class SessionTranscriptTest : public ::testing::TestWithParam<std::string> {};

TEST_P(SessionTranscriptTest, PrintsTheExpectedTranscript) {
  const fs::path folder = OMBRA_SESSIONS_DIR;
  const std::string name = GetParam();
  ASSERT_TRUE(fs::exists(OMBRA_BZIP2_MANUAL)) << "no bzip2 manual at " << OMBRA_BZIP2_MANUAL;
  const ScratchFolder scratch("session-" + name);
  const fs::path& work = scratch.Path();
  fs::copy_file(std::string(OMBRA_BUILD_DIR) + "/examples/sample.pdf", work / "work.pdf");

  std::string script = ReadFileBytes(folder / (name + ".session"));
  script = Replaced(script, "$BUILD", OMBRA_BUILD_DIR);
  script = Replaced(script, "$MANUAL", OMBRA_BZIP2_MANUAL);
  script = Replaced(script, "$WORK", work.string());
  {
    std::ofstream(work / "script.session", std::ios::binary) << script;
  }
  std::string options;
  if (fs::exists(folder / (name + ".args"))) {
    options = ReadFileBytes(folder / (name + ".args"));
    options.erase(options.find_last_not_of(" \r\n") + 1);
    options += " ";
  }
  std::string out = ViewerTranscript(fs::current_path(), scratch, "--plugins " + PlugInFolder() + " " + options,
                                     (work / "script.session").string());
  out = Replaced(out, work.string(), "$WORK");
  out = Replaced(out, OMBRA_BZIP2_MANUAL, "$MANUAL");
  out = Replaced(out, OMBRA_BUILD_DIR, "$BUILD");
  out = Replaced(out, Today(), "<today>");
  out = std::regex_replace(out, std::regex("<today> [0-9]{2}:[0-9]{2}:[0-9]{2}"), "<today> <time>");
  if (std::getenv("OMBRA_UPDATE_TRANSCRIPTS") != nullptr) {
    std::ofstream(folder / (name + ".expected"), std::ios::binary) << out;
  }
  EXPECT_EQ(out, ReadFileBytes(folder / (name + ".expected")));
}

std::vector<std::string> SessionNames() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(OMBRA_SESSIONS_DIR)) {
    if (entry.path().extension() == ".session") names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

INSTANTIATE_TEST_SUITE_P(Scripts, SessionTranscriptTest, ::testing::ValuesIn(SessionNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace ombra::test
