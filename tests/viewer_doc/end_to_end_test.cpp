// Real PDFs that no one here wrote, from Debian documentation packages that
// the setup installs: the valgrind manual (valgrind) and the bzip2 manual
// (bzip2-doc). Their links and outline are read, and they are saved
// unharmed.
#include <filesystem>

#include "tests/viewer_doc/doc_test.h"
#include "viewer/doc/documents.h"
#include "viewer/doc/saving.h"

namespace ombra::test {
namespace {

// One installed manual, with the fewest outline entries and GoTo links it must yield.
struct Manual {
  const char* gzipped;
  const char* package;
  int minOutlineEntries;
  int minGoToLinks;
};

// gtest prints a parameter through PrintTo, so test listings show the package name rather than the
// struct's bytes.
void PrintTo(const Manual& manual, std::ostream* out) { *out << manual.package; }

class RealDocumentTest : public DocTest, public ::testing::WithParamInterface<Manual> {
 protected:
  // Overlapping matches count, because each search restarts one past the last hit: Count("aaa",
  // "aa") is 2.
  static int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
  }
};

TEST_P(RealDocumentTest, LinksAndOutlineAreReadAndTheFileIsSavedUnharmed) {
  const Manual& m = GetParam();
  ASSERT_TRUE(std::filesystem::exists(m.gzipped))
      << m.gzipped << " is absent (Debian package " << m.package << ", installed by the setup)";
  const std::string file = PathOf("manual.pdf");
  ASSERT_EQ(RunTool(std::string("gunzip -c ") + m.gzipped + " > '" + file + "'"), 0);
  const Doc doc = viewer::ModelOf(viewer::OpenDocument(file));
  const Int32 pages = PDModel::GetPageCount(doc);
  EXPECT_GT(pages, 10);

  const std::string outline = Dump("outline");
  // For the bzip2 manual the minimum is 0, so only the absence of "page ?" is checked there.
  EXPECT_GE(Count(outline, " -> page "), m.minOutlineEntries) << outline;
  EXPECT_EQ(Count(outline, "page ?"), 0) << outline;

  // Every internal link leads to a page of the document.
  int links = 0, goTo = 0;
  // Each page is acquired and then released, so the acquired count must be 0 after the loop.
  for (Int32 p = 0; p < pages; ++p) {
    const Page page = PDModel::AcquirePage(doc, p);
    for (Int32 i = 0; i < PDModel::GetAnnotCount(page); ++i) {
      const Annot annot = PDModel::GetAnnot(page, i);
      if (std::string(Core::StringFromAtom(PDModel::GetAnnotSubtype(annot))) != "Link") continue;
      ++links;
      const Action action = PDModel::GetLinkAction(annot);
      if (!PDModel::IsActionValid(action)) continue;
      if (std::string(Core::StringFromAtom(PDModel::GetActionSubtype(action))) != "GoTo") continue;
      ++goTo;
      const Dest dest = PDModel::GetActionDest(action);
      EXPECT_TRUE(PDModel::IsDestValid(dest)) << "page " << p << " link " << i;
      // Starting at -1 makes the range checks fail if no page number is written.
      Int32 target = -1;
      PDModel::GetDestAttributes(dest, &target, nullptr, nullptr, nullptr);
      EXPECT_GE(target, 0);
      EXPECT_LT(target, pages);
    }
    PDModel::ReleasePage(page);
  }
  EXPECT_GE(goTo, m.minGoToLinks);
  EXPECT_EQ(viewer::AcquiredPageCount(doc), 0);
  const std::string annotations = Dump("annotations");
  EXPECT_EQ(Count(annotations, " Link "), links);

  // The saved file must pass qpdf --check, and once it is reopened with nothing else open its
  // outline and annotation dumps must equal those taken before saving.
  viewer::SaveDocument(doc, PathOf("saved.pdf"));
  std::string check;
  EXPECT_EQ(RunTool("qpdf --check '" + PathOf("saved.pdf") + "'", &check), 0) << check;
  viewer::CloseAllDocuments();
  viewer::OpenDocument(PathOf("saved.pdf"));
  EXPECT_EQ(Dump("outline"), outline);
  EXPECT_EQ(Dump("annotations"), annotations);
}

// Parameter names allow only letters, digits and underscores, so each name is chosen from the
// package rather than built from "bzip2-doc".
INSTANTIATE_TEST_SUITE_P(DebianManuals, RealDocumentTest,
                         ::testing::Values(Manual{"/usr/share/doc/valgrind/valgrind_manual.pdf.gz", "valgrind", 200, 100},
                                           Manual{"/usr/share/doc/bzip2/manual.pdf.gz", "bzip2-doc", 0, 50}),
                         [](const auto& info) { return std::string(info.param.package == std::string("valgrind") ? "Valgrind" : "Bzip2"); });

}  // namespace
}  // namespace ombra::test
