// The damaged-file corpus (tests/fixtures/damaged_pdfs.h), each file given to
// ombra-viewer as a person would: open, the dumps, the words of page 1, a
// saved copy, close. None crashes or hangs and none changes its input; a
// file either opens and its copy passes `qpdf --check`, or is refused with a
// clear error. A copy may carry the very warnings of its input (qpdf's status
// 3 for both): a faithful copy of a damaged file is damaged alike.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/fixtures/damaged_pdfs.h"
#include "tests/support/files_and_programs.h"
#include "tests/viewer_doc/doc_test.h"

namespace ombra::fixtures {
// A case is named by its file (not its bytes) in test listings.
void PrintTo(const DamagedPdf& file, std::ostream* out) { *out << file.name; }
}  // namespace ombra::fixtures

namespace ombra::test {
namespace {

namespace fs = std::filesystem;

// Far beyond what one file takes, even in the sanitizer build on a busy
// machine: only a hang reaches it.
constexpr int kHangSeconds = 120;

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

class DamagedFileTest : public DocTest, public ::testing::WithParamInterface<fixtures::DamagedPdf> {};

TEST_P(DamagedFileTest, OpensAndSavesACleanCopyOrIsRefusedClearly) {
  const fixtures::DamagedPdf& file = GetParam();
  const fs::path input = PathOf(file.name);
  const fs::path saved = PathOf("saved-" + file.name);
  const fs::path script = PathOf("run.session");
  std::ofstream(input, std::ios::binary) << file.bytes;
  std::ofstream(script) << "open \"" << input.string() << "\"\n"
                        << "dump info\ndump annotations\ndump outline\ndump words 1\n"
                        << "save \"" << saved.string() << "\"\nclose\n";

  std::string out;
  const int status = RunTool("timeout " + std::to_string(kHangSeconds) + " " + OMBRA_BUILD_DIR +
                                 "/bin/ombra-viewer --settings-dir " + Quoted(PathOf("settings")) + " " +
                                 Quoted(script),
                             &out);
  EXPECT_NE(status, 124) << "hung\n" << out;
  EXPECT_TRUE(status == 0 || status == 1) << "status " << status << "\n" << out;
  for (const char* report : {"Sanitizer", "runtime error:"}) {
    EXPECT_EQ(out.find(report), std::string::npos) << out;
  }
  EXPECT_EQ(ReadFileBytes(input), file.bytes) << "the input changed";

  if (out.find("opened " + file.name) == std::string::npos) {
    EXPECT_NE(out.find("run.session:1: cannot open \"" + input.string() + "\": "), std::string::npos) << out;
    EXPECT_FALSE(fs::exists(saved));
    return;
  }
  ASSERT_TRUE(fs::exists(saved)) << out;
  std::string check;
  const int copy = RunTool("qpdf --check " + Quoted(saved), &check);
  if (copy == 3) {
    std::string inputCheck;
    EXPECT_EQ(RunTool("qpdf --check " + Quoted(input), &inputCheck), 3)
        << "the copy has warnings its input does not have\n" << check;
  } else {
    EXPECT_EQ(copy, 0) << check << out;
  }
}

std::string DamagedCaseName(const ::testing::TestParamInfo<fixtures::DamagedPdf>& info) {
  std::string name;
  for (char c : info.param.name) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Corpus, DamagedFileTest, ::testing::ValuesIn(fixtures::DamagedPdfs()), DamagedCaseName);

}  // namespace
}  // namespace ombra::test
