// Saving: a temporary file renamed over the target, a result that qpdf and
// poppler's tools read, failures that leave the target untouched, and
// saving over the open input.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "tests/support/files_and_programs.h"
#include "tests/viewer_doc/doc_test.h"
#include "viewer/core/host_error.h"
#include "viewer/doc/documents.h"
#include "viewer/doc/saving.h"

namespace ombra::test {
namespace {

namespace fs = std::filesystem;

// Fixture with FolderEntries, which lists the sorted names in the folder that PathOf builds paths
// in. Tests use it to see what a save left behind.
class SavingTest : public DocTest {
 protected:
  std::vector<std::string> FolderEntries() {
    std::vector<std::string> names;
    // PathOf("x") is used only for its parent folder; no file named x has to exist.
    for (const auto& entry : fs::directory_iterator(fs::path(PathOf("x")).parent_path())) {
      names.push_back(entry.path().filename().string());
    }
    // directory_iterator gives no fixed order, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(SavingTest, TheSavedSampleShowsItsLinksOutlineAndInfoToOtherTools) {
  const Doc doc = OpenSpec(fixtures::SampleDocument(), "sample.pdf");
  const Page page = PDModel::AcquirePage(doc, 2);
  const FixedRect rect = Rect(400, 700, 420, 680);
  const Annot note = PDModel::AddNewAnnot(page, -2, A("Text"), &rect);
  PDModel::SetAnnotTitle(note, "Added", 5);
  PDModel::ReleasePage(page);
  // Bit 1 of the document flags is set once the annotation is added and cleared by the save below.
  EXPECT_EQ(PDModel::GetDocFlags(doc) & 1, 1);
  viewer::SaveDocument(doc, PathOf("out.pdf"));
  EXPECT_EQ(PDModel::GetDocFlags(doc) & 1, 0);
  // Only the input and the result remain, so the temporary file was renamed and not left behind.
  EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"out.pdf", "sample.pdf"}));

  std::string text;
  EXPECT_EQ(RunTool("qpdf --check '" + PathOf("out.pdf") + "'", &text), 0) << text;
  ASSERT_EQ(RunTool("pdfinfo '" + PathOf("out.pdf") + "'", &text), 0) << text;
  EXPECT_TRUE(std::regex_search(text, std::regex("Pages: +3\n"))) << text;
  EXPECT_NE(text.find("Ombra Sample"), std::string::npos) << text;
  // With -xml and -i, pdftohtml prints the outline items and link targets as text that can be
  // searched.
  ASSERT_EQ(RunTool("pdftohtml -xml -i -stdout -q '" + PathOf("out.pdf") + "'", &text), 0) << text;
  EXPECT_NE(text.find("<item page=\"2\">Getting started</item>"), std::string::npos) << text;
  EXPECT_NE(text.find("Installing the plug-ins</item>"), std::string::npos) << text;
  EXPECT_NE(text.find("<a href=\"https://example.org/ombra\">"), std::string::npos) << text;
  EXPECT_NE(text.find("#2\">"), std::string::npos) << text;  // the link to page 2
  std::string objects;
  // QDF output with object streams off writes every object as plain text to stdout, so the added
  // title can be found as written.
  ASSERT_EQ(RunTool("qpdf --qdf --object-streams=disable '" + PathOf("out.pdf") + "' -", &objects), 0);
  EXPECT_NE(objects.find("/T (Added)"), std::string::npos);
}

TEST_F(SavingTest, AFailedSaveLeavesTheTargetUntouchedAndSaysWhy) {
  const Doc doc = OpenSpec(fixtures::ManyPages(1));
  std::ofstream(PathOf("existing.pdf")) << "old contents";
  fs::create_directory(PathOf("folder"));
  struct Case {
    std::string target;
    std::string says;
  };
  // A missing folder, a folder as target, and an empty name each fail with a message containing
  // the phrase in says.
  std::vector<Case> cases = {{PathOf("no/such/folder/x.pdf"), "does not exist"},
                             {PathOf("folder"), "folder"},
                             {"", "no file name"}};
  if (geteuid() != 0) {  // the superuser may write anywhere
    fs::create_directory(PathOf("locked"));
    std::ofstream(PathOf("locked/existing.pdf")) << "old contents";
    ::chmod(PathOf("locked").c_str(), 0555);
    // In a read-only folder the existing file can't be replaced through a new temporary file
    // beside it, and the message names that step.
    cases.push_back({PathOf("locked/existing.pdf"), "temporary file"});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    try {
      viewer::SaveDocument(doc, c.target);
      ADD_FAILURE() << "saved";
    } catch (const viewer::HostError& e) {
      EXPECT_EQ(e.code(), viewer::kErrWriteFailed);
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
  }
  if (geteuid() != 0) {
    // The failed save never reached the rename, so the locked file keeps its old bytes.
    EXPECT_EQ(ReadFileBytes(PathOf("locked/existing.pdf")), "old contents");
    ::chmod(PathOf("locked").c_str(), 0755);
  }
  EXPECT_EQ(ReadFileBytes(PathOf("existing.pdf")), "old contents");
  // A save that works replaces the file.
  viewer::SaveDocument(doc, PathOf("existing.pdf"));
  EXPECT_NE(ReadFileBytes(PathOf("existing.pdf")), "old contents");
  // Temporary files carry the .ombra- prefix, and no failed or successful save leaves one behind.
  for (const std::string& name : FolderEntries()) EXPECT_EQ(name.find(".ombra-"), std::string::npos) << name;
}

// The save replaces files as the settings writer does
// (platform/file_replacement.h): through a link, never a device or a pipe.
TEST_F(SavingTest, ALinkIsFollowedAndWhatIsNotARegularFileIsRefused) {
  const Doc doc = OpenSpec(fixtures::ManyPages(2));
  std::ofstream(PathOf("real.pdf")) << "old contents";
  ::chmod(PathOf("real.pdf").c_str(), 0640);
  // The link's target is relative, so it resolves to real.pdf in the same folder.
  fs::create_symlink("real.pdf", PathOf("link.pdf"));
  viewer::SaveDocument(doc, PathOf("link.pdf"));
  // The save writes through the link: the link stays a link, and real.pdf gets the PDF bytes.
  EXPECT_TRUE(fs::is_symlink(PathOf("link.pdf")));
  EXPECT_EQ(ReadFileBytes(PathOf("real.pdf")).rfind("%PDF-", 0), 0u);
  // The 0640 mode set above survives the replacement: owner read and write, group read.
  EXPECT_EQ(fs::status(PathOf("real.pdf")).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

  ASSERT_EQ(::mkfifo(PathOf("pipe.pdf").c_str(), 0644), 0);
  try {
    viewer::SaveDocument(doc, PathOf("pipe.pdf"));
    ADD_FAILURE() << "saved into a pipe";
  } catch (const viewer::HostError& e) {
    EXPECT_EQ(e.code(), viewer::kErrWriteFailed);
    EXPECT_NE(std::string(e.what()).find("it is not a regular file"), std::string::npos) << e.what();
  }
  // The refused save leaves the pipe as it was.
  EXPECT_TRUE(fs::is_fifo(PathOf("pipe.pdf")));
}

TEST_F(SavingTest, SavingOverTheOpenInputKeepsTheDocumentUsable) {
  const std::string path = Write(fixtures::SampleDocument(), "sample.pdf");
  // The input's permissions are recorded so the check after the save can compare them.
  const auto before = fs::status(path).permissions();
  const Doc doc = viewer::ModelOf(viewer::OpenDocument(path));
  const Page page = PDModel::AcquirePage(doc, 0);
  const FixedRect rect = Rect(10, 30, 20, 10);
  PDModel::AddNewAnnot(page, -2, A("Square"), &rect);
  // The save renames a new file over the path the open document is still reading from.
  viewer::SaveDocument(doc, path);
  EXPECT_EQ(fs::status(path).permissions(), before);
  // Objects not read before the save are read from the input as it was.
  EXPECT_EQ(PDModel::GetAnnotCount(page), 3);
  // Page 2 is first read after the save, so its one annotation comes from the input's bytes as
  // they were before the rename.
  EXPECT_EQ(PDModel::GetAnnotCount(viewer::PageOf(doc, 2)), 1);
  PDModel::AddNewAnnot(page, -2, A("Circle"), &rect);
  // A second save over the same path, after another annotation, shows the document still works
  // after the first.
  viewer::SaveDocument(doc, path);
  PDModel::ReleasePage(page);
  viewer::CloseAllDocuments();
  const Doc again = viewer::ModelOf(viewer::OpenDocument(path));
  // Three annotations after the first save, plus the Circle, give 4 on page 0 after reopening.
  EXPECT_EQ(PDModel::GetAnnotCount(viewer::PageOf(again, 0)), 4);
  std::string check;
  EXPECT_EQ(RunTool("qpdf --check '" + path + "'", &check), 0) << check;
}

TEST_F(SavingTest, ADocumentOpenedReadOnlyIsNotSavedOverItsFile) {
  const std::string path = Write(fixtures::ManyPages(1), "ro.pdf");
  const std::string original = ReadFileBytes(path);
  // readOnly is passed as an option when the document is opened, and it blocks only saves back
  // onto this path.
  const Doc doc = viewer::ModelOf(viewer::OpenDocument(path, {.readOnly = true}));
  try {
    viewer::SaveDocument(doc, path);
    ADD_FAILURE() << "saved";
  } catch (const viewer::HostError& e) {
    // The refusal comes before any file is written, so the bytes below still match the original.
    EXPECT_EQ(e.code(), viewer::kErrReadOnly);
  }
  EXPECT_EQ(ReadFileBytes(path), original);
  viewer::SaveDocument(doc, PathOf("copy.pdf"));  // a copy elsewhere is fine
}

}  // namespace
}  // namespace ombra::test
