// The damaged-file corpus (tests/fixtures/damaged_pdfs.h): every file either
// opens, and then dumps, gives the words of its first page and saves a copy
// that qpdf --check accepts, or is refused with a clear error. None crashes,
// hangs or changes its input file.
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/fixtures/damaged_pdfs.h"
#include "tests/viewer_doc/doc_test.h"

namespace ombra::test {
namespace {

class DamagedFilesTest : public DocTest {};

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

TEST_F(DamagedFilesTest, EachOpensAndSavesOrIsRefusedClearly) {
  const auto files = fixtures::DamagedPdfs();
  ASSERT_GE(files.size(), 30u);
  int opened = 0;
  for (const fixtures::DamagedPdf& file : files) {
    SCOPED_TRACE(file.name);
    const std::string input = PathOf(file.name);
    std::ofstream(input, std::ios::binary) << file.bytes;
    const std::string saved = PathOf("saved-" + file.name);
    const auto start = std::chrono::steady_clock::now();
    const SessionRun run = RunSession("open \"" + input + "\"\ndump info\ndump annotations\ndump outline\n"
                                      "dump words 1\nsave \"" + saved + "\"\nclose\n");
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, 5.0);
    EXPECT_EQ(ReadAll(input), file.bytes) << "the input changed";
    if (run.out.find("opened ") != std::string::npos) {
      ++opened;
      std::string check;
      EXPECT_EQ(RunTool("qpdf --check --password=owner '" + saved + "'", &check) == 0 ||
                    check.find("No syntax or stream encoding errors") != std::string::npos,
                true)
          << run.out << run.err << check;
    } else {
      // Refused: the first error names the file and says why.
      EXPECT_NE(run.err.find("test.session:1: cannot open \"" + input + "\": "), std::string::npos) << run.err;
    }
  }
  EXPECT_GT(opened, 10);
}

}  // namespace
}  // namespace ombra::test
