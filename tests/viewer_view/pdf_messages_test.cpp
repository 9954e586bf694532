// poppler's messages about a document whose words are read: counted per
// document and told in one line at the end of the command that met the first
// ones, on the session's error output, not one line a message.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "tests/fixtures/raw_pdf.h"
#include "tests/support/viewer_test.h"
#include "viewer/core/viewer_state.h"

namespace ombra::test {
namespace {

namespace fs = std::filesystem;

class PdfMessagesTest : public ViewerTest {
 protected:
  void SetUp() override {
    ViewerTest::SetUp();
    path_ = (fs::temp_directory_path() / ("ombra-bad-links-" + std::to_string(::getpid()) + ".pdf")).string();
    // Two pages of one word; page 1 holds two links, page 2 one, each with
    // a destination whose page is a string (poppler: "Bad annotation
    // destination", one message a link).
    const std::string page = "/Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents 4 0 R "
                             "/Resources << /Font << /F1 5 0 R >> >>";
    fixtures::WriteRawPdf({"<< /Type /Catalog /Pages 2 0 R >>",
                           "<< /Type /Pages /Kids [3 0 R 6 0 R] /Count 2 >>",
                           "<< " + page + " /Annots [7 0 R 8 0 R] >>",
                           fixtures::StreamObject("BT /F1 12 Tf 72 700 Td (Contents) Tj ET"),
                           "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
                           "<< " + page + " /Annots [9 0 R] >>",
                           "<< /Type /Annot /Subtype /Link /Rect [72 690 200 710] /Dest [(one) /Fit] >>",
                           "<< /Type /Annot /Subtype /Link /Rect [72 660 200 680] /Dest [(two) /Fit] >>",
                           "<< /Type /Annot /Subtype /Link /Rect [72 690 200 710] /Dest [(three) /Fit] >>"},
                          path_);
  }
  void TearDown() override {
    fs::remove(path_);
    ViewerTest::TearDown();
  }

  // The line the session prints for the fixture after `count` messages.
  std::string LineFor(int count) const {
    return "ombra-viewer: poppler: " + path_ + ": " + std::to_string(count) +
           " messages reading its text, the first: \"Bad annotation destination\"; later ones are not printed\n";
  }

  std::string path_;
};

TEST_F(PdfMessagesTest, OneLinePerDocumentAtTheEndOfTheCommandThatMetTheFirst) {
  const std::string sample = std::string(OMBRA_BUILD_DIR) + "/examples/sample.pdf";
  struct Case {
    const char* name;
    std::string script;
    std::string err;
  };
  const Case cases[] = {
      {"a clean document: nothing", "open " + sample + "\ndump words 1\n", ""},
      {"the first page's two links", "open " + path_ + "\ndump words 1\n", LineFor(2)},
      // The second page's message is counted, not printed.
      {"both pages, each read twice", "open " + path_ + "\ndump words 1\ndump words 2\ndump words 1\ndump words 2\n",
       LineFor(2)},
      {"the second page first", "open " + path_ + "\ndump words 2\ndump words 1\n",
       "ombra-viewer: poppler: " + path_ +
           ": 1 message reading its text, the first: \"Bad annotation destination\"; later ones are not printed\n"},
      // Each document has its own count and line, again after a close.
      {"opened again", "open " + path_ + "\ndump words 1\nclose\nopen " + path_ + "\ndump words 1\n",
       LineFor(2) + LineFor(2)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SessionRun run = RunSession(c.script + "echo done\n");
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("> echo done\ndone\n"), std::string::npos) << run.out;
    viewer::ResetViewer();
  }
}

}  // namespace
}  // namespace ombra::test
