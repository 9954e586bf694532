// Printing: AcroView.PrintPages logs one job a call with the options as
// passed and the crop box of the moment, writes job files into the print
// folder, and refuses pages outside the document and documents that may
// not be printed.
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "tests/viewer_doc/doc_test.h"
#include "viewer/core/host_error.h"
#include "viewer/core/host_settings.h"
#include "viewer/doc/documents.h"
#include "viewer/doc/print_jobs.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

namespace ombra::test {
namespace {

namespace fs = std::filesystem;

// Fixture whose OpenSample opens the sample document through OpenSpec and returns its view,
// because AcroView::PrintPages takes a view while the page calls take the model behind it.
class PrintJobsTest : public DocTest {
 protected:
  ViewDoc OpenSample() {
    Doc doc = OpenSpec(fixtures::SampleDocument(), "sample.pdf");
    return viewer::ViewOf(doc);
  }
};

TEST_F(PrintJobsTest, EachCallIsOneJobWithTheOptionsAsPassedAndTheBoxOfTheMoment) {
  const ViewDoc view = OpenSample();
  Doc doc = viewer::ModelOf(view);
  Page page = PDModel::AcquirePage(doc, 2);
  // The arguments run left, top, right, bottom: the first job logs this box as [60 672 270 702],
  // with the lower-left corner first.
  PDModel::SetPageBox(page, F(60), F(702), F(270), F(672));
  // Page index 2 is logged one-based as pages 3-3, and the last three arguments show up as level
  // 0, binary 1, shrink 1, so the job keeps the options exactly as passed.
  AcroView::PrintPages(view, 2, 2, 0, 1, 1);
  // Putting the full box back before the second call shows that job 1 keeps the box it was printed
  // with, not the page's current one.
  PDModel::SetPageBox(page, F(0), F(792), F(612), F(0));
  // Indices 0 to 1 are logged as pages 1-2.
  AcroView::PrintPages(view, 0, 1, 1, 0, 0);
  PDModel::ReleasePage(page);
  // Jobs are numbered from 1 within each test; the job-1.pdf name in the file test depends on that
  // too.
  const auto& jobs = viewer::PrintJobs();
  ASSERT_EQ(jobs.size(), 2u);
  EXPECT_EQ(viewer::FormatPrintJob(jobs[0]),
            "job 1: sample.pdf pages 3-3 level 0 binary 1 shrink 1 box [60 672 270 702]");
  // The box is the first page's.
  EXPECT_EQ(viewer::FormatPrintJob(jobs[1]),
            "job 2: sample.pdf pages 1-2 level 1 binary 0 shrink 0 box [0 0 612 792]");
  // This test applies no print-dir setting, and the job's file field stays empty.
  EXPECT_EQ(jobs[0].file, "");
}

// The sample has three pages (indices 0 to 2), so each range below falls outside it in a different
// way.
TEST_F(PrintJobsTest, PagesOutsideTheDocumentAreRefused) {
  const ViewDoc view = OpenSample();
  struct Case {
    const char* name;
    Int32 first;
    Int32 last;
  } cases[] = {{"before the first", -1, 0}, {"after the last", 0, 3}, {"last before first", 2, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      AcroView::PrintPages(view, c.first, c.last, 0, 0, 0);
      ADD_FAILURE() << "printed";
    } catch (const viewer::HostError& e) {
      EXPECT_EQ(e.code(), viewer::kErrBadPage);
    }
  }
  // Refused calls add nothing to the job log.
  EXPECT_TRUE(viewer::PrintJobs().empty());
}

TEST_F(PrintJobsTest, ADocumentWithoutThePrintPermissionIsRefused) {
  // The plain copy is written first and then re-encrypted through qpdf into noprint.pdf.
  const std::string plain = Write(fixtures::SampleDocument(), "plain.pdf");
  {
    QPDF pdf;
    pdf.processFile(plain.c_str());
    const std::string target = PathOf("noprint.pdf");  // the writer keeps the name's address
    QPDFWriter writer(pdf, target.c_str());
    // An empty user password: the document opens, printing is not allowed.
    writer.setR6EncryptionParameters("", "owner", true, true, true, true, true, true,
                                     qpdf_r3p_none, true);
    writer.write();
  }
  const ViewDoc view = viewer::OpenDocument(PathOf("noprint.pdf"));
  // The print bit of PDF's permission flags (value 4) is clear, so the refusal below comes from
  // the permission and not from a failure to open.
  EXPECT_EQ(PDModel::GetDocPermissions(viewer::ModelOf(view)) & 4, 0);
  try {
    // Page 0 exists, so the missing permission is the only reason left for a refusal.
    AcroView::PrintPages(view, 0, 0, 0, 0, 0);
    ADD_FAILURE() << "printed";
  } catch (const viewer::HostError& e) {
    EXPECT_EQ(e.code(), viewer::kErrNotPermitted);
  }
  // A job refused for permission is not logged.
  EXPECT_TRUE(viewer::PrintJobs().empty());
}

// Checks the job file written into the print folder with poppler's tools.
TEST_F(PrintJobsTest, TheJobFileShowsOnlyTheBoxPrinted) {
  const std::string folder = PathOf("printed");
  // The folder is set before the document is opened and printed, and the job file is written into
  // it.
  viewer::ApplyHostSetting("print-dir", folder);
  const ViewDoc view = OpenSample();
  Page page = PDModel::AcquirePage(viewer::ModelOf(view), 2);
  PDModel::SetPageBox(page, F(60), F(702), F(270), F(672));
  AcroView::PrintPages(view, 2, 2, 0, 1, 1);
  PDModel::ReleasePage(page);
  // Job files are named job-<number>.pdf inside the print folder.
  const std::string job = folder + "/job-1.pdf";
  ASSERT_EQ(viewer::PrintJobs().at(0).file, job);
  std::string text;
  // pdfinfo -box prints each page's boxes. The job has one page, and its crop box is the one set
  // above.
  ASSERT_EQ(RunTool("pdfinfo -box '" + job + "'", &text), 0) << text;
  EXPECT_TRUE(std::regex_search(text, std::regex("Pages: +1\n"))) << text;
  EXPECT_TRUE(std::regex_search(text, std::regex("CropBox: +60.00 +672.00 +270.00 +702.00"))) << text;
  // What a reader shows of it: the 210 x 30 points of the box.
  const std::string picture = PathOf("shown");
  // At 72 dpi one pixel equals one point, and -cropbox renders only the crop box: 270 - 60 = 210
  // wide and 702 - 672 = 30 high.
  ASSERT_EQ(RunTool("pdftoppm -r 72 -gray -cropbox -singlefile '" + job + "' '" + picture + "'", &text), 0)
      << text;
  std::ifstream pgm(picture + ".pgm", std::ios::binary);
  std::string magic, width, height;
  // Reads the first three whitespace-separated tokens of the PGM header: the magic, then width and
  // height.
  pgm >> magic >> width >> height;
  EXPECT_EQ(magic + " " + width + " " + height, "P5 210 30");
  // Only the job file is in the folder.
  int entries = 0;
  // A count of one means no temporary or extra file is left beside job-1.pdf.
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++entries;
  EXPECT_EQ(entries, 1);
}

// A regular file takes the print-dir path, so no job file can be written there. The call fails
// with kErrWriteFailed and logs no job.
TEST_F(PrintJobsTest, AJobFileThatCannotBeWrittenIsAFailedJob) {
  Write(fixtures::ManyPages(1), "in-the-way");
  viewer::ApplyHostSetting("print-dir", PathOf("in-the-way"));
  const ViewDoc view = OpenSample();
  try {
    AcroView::PrintPages(view, 0, 0, 0, 0, 0);
    ADD_FAILURE() << "printed";
  } catch (const viewer::HostError& e) {
    EXPECT_EQ(e.code(), viewer::kErrWriteFailed);
  }
  EXPECT_TRUE(viewer::PrintJobs().empty());
}

}  // namespace
}  // namespace ombra::test
