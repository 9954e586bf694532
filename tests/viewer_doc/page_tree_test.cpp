// Opening lists the pages as qpdf's own page listing does: a sound page tree
// from the file's bytes (qpdf parses no page), anything qpdf would mend or
// refuse through qpdf itself. Either way the same page objects in the same
// order, the same refusals, the same saved file.
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

#include <regex>
#include <string>
#include <vector>

#include "tests/fixtures/raw_pdf.h"
#include "tests/support/files_and_programs.h"
#include "tests/viewer_doc/doc_test.h"
#include "viewer/core/host_error.h"
#include "viewer/doc/document.h"
#include "viewer/doc/documents.h"

namespace ombra::test {
namespace {

// Objects 1 to 4 of every case: the catalog (its /Pages is object 2 unless
// `catalog` says otherwise), object 2 (the root of the tree, `root`), a
// font and a content stream; pages and nodes follow from object 5.
std::vector<std::string> Tree(const std::string& root, const std::vector<std::string>& rest,
                              const std::string& catalog = "<< /Type /Catalog /Pages 2 0 R >>") {
  std::vector<std::string> objects = {
      catalog, root, "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
      fixtures::StreamObject("BT /F1 12 Tf 72 720 Td (words) Tj ET\n")};
  objects.insert(objects.end(), rest.begin(), rest.end());
  return objects;
}

// A page under node `parent`, with more keys.
std::string Leaf(int parent = 2, const std::string& more = "", const std::string& type = "/Type /Page") {
  return "<< " + type + " /Parent " + std::to_string(parent) +
         " 0 R /MediaBox [0 0 612 792] /Resources << /Font << /F1 3 0 R >> >> /Contents 4 0 R " + more + ">>";
}

std::string Node(const std::string& kids, int count, const std::string& more = "") {
  return "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(count) + " " + more + ">>";
}

struct Case {
  const char* name;
  std::vector<std::string> objects;
  bool fromBytes;  // listed without qpdf's listing
};

std::vector<Case> Cases() {
  const std::vector<std::string> three = {Leaf(), Leaf(), Leaf()};
  return {
      {"flat", Tree(Node("5 0 R 6 0 R 7 0 R", 3), three), true},
      {"nested, boxes inherited",
       Tree(Node("8 0 R 7 0 R", 3),
            {"<< /Type /Page /Parent 8 0 R /Contents 4 0 R >>", "<< /Type /Page /Parent 8 0 R /Contents 4 0 R >>",
             Leaf(), Node("5 0 R 6 0 R", 2, "/Parent 2 0 R /MediaBox [0 0 300 400] /Rotate 90 /Resources << >>")}),
       true},
      {"no pages", Tree(Node("", 0), {}), true},
      {"a page's keys as PDF writers vary them",
       Tree(Node("5 0 R 6 0 R", 2),
            {"<</Type/Page/Parent 2 0 R/Contents 4 0 R/Annots[]/Group<</S/Transparency>>>>",
             Leaf(2, "/T (a (nested) \\) string) /X <00ff> /Y [1 -2.5 .5 true null /N]")}),
       true},
      {"a page with /Kids null", Tree(Node("5 0 R 6 0 R 7 0 R", 3), {Leaf(), Leaf(2, "/Kids null"), Leaf()}), false},
      {"a count that lies", Tree(Node("5 0 R 6 0 R 7 0 R", 99), three), true},
      {"a page written in place", Tree(Node("5 0 R " + Leaf() + " 7 0 R", 3), three), false},
      {"a page listed twice", Tree(Node("5 0 R 6 0 R 5 0 R 7 0 R", 4), three), false},
      {"a page without /Type", Tree(Node("5 0 R 6 0 R 7 0 R", 3), {Leaf(), Leaf(2, "", ""), Leaf()}), false},
      {"a page of /Type /Pages", Tree(Node("5 0 R 6 0 R 7 0 R", 3), {Leaf(), Leaf(2, "", "/Type /Pages"), Leaf()}),
       false},
      {"/Type /Page spelled with an escape",
       Tree(Node("5 0 R 6 0 R 7 0 R", 3), {Leaf(), Leaf(2, "", "/Type /Pag#65"), Leaf()}), false},
      {"/Type by reference", Tree(Node("5 0 R 6 0 R", 2), {Leaf(), Leaf(2, "", "/Type 7 0 R"), "/Page"}), false},
      {"a page with a comment", Tree(Node("5 0 R 6 0 R 7 0 R", 3), {Leaf(), Leaf(2, "% note\n"), Leaf()}), false},
      {"a page with /Kids []", Tree(Node("5 0 R 6 0 R 7 0 R", 3), {Leaf(), Leaf(2, "/Kids [ ]"), Leaf()}), false},
      {"a page that is a stream",
       Tree(Node("5 0 R 6 0 R", 2), {Leaf(), "<< /Type /Page /Parent 2 0 R /Length 0 >>\nstream\n\nendstream"}),
       false},
      {"a kid that is missing", Tree(Node("5 0 R 6 0 R 99 0 R 7 0 R", 4), three), false},
      {"a kid that is a number", Tree(Node("5 0 R 8 0 R 6 0 R 7 0 R", 4), {Leaf(), Leaf(), Leaf(), "42"}), false},
      {"a node without /Type",
       Tree(Node("8 0 R 7 0 R", 3), {Leaf(8), Leaf(8), Leaf(), "<< /Parent 2 0 R /Kids [5 0 R 6 0 R] /Count 2 >>"}),
       false},
      {"the root's kids by reference",
       Tree("<< /Type /Pages /Kids 8 0 R /Count 3 >>", {Leaf(), Leaf(), Leaf(), "[5 0 R 6 0 R 7 0 R]"}), true},
      {"a node's kids by reference",
       Tree(Node("8 0 R 7 0 R", 3), {Leaf(8), Leaf(8), Leaf(), "<< /Type /Pages /Parent 2 0 R /Kids 9 0 R /Count 2 >>",
                                     "[5 0 R 6 0 R]"}),
       false},
      {"a root with /Parent", Tree(Node("5 0 R 6 0 R 7 0 R", 3, "/Parent 2 0 R"), three), false},
      {"a catalog whose /Pages is a page",
       Tree(Node("5 0 R 6 0 R 7 0 R", 3), three, "<< /Type /Catalog /Pages 6 0 R >>"), false},
      {"a loop", Tree(Node("5 0 R 8 0 R", 2), {Leaf(), Leaf(), Leaf(), Node("2 0 R", 1, "/Parent 2 0 R")}), false},
      {"a root without /Kids", Tree("<< /Type /Pages /Count 0 >>", {}), false},
  };
}

// The object numbers of the pages as a fresh qpdf lists them, or "refused".
std::string QpdfListing(const std::string& path) {
  try {
    QPDF pdf;
    pdf.setSuppressWarnings(true);
    pdf.processFile(path.c_str());
    std::string list;
    for (const QPDFObjectHandle& page : pdf.getAllPages()) list += page.getObjGen().unparse(' ') + ",";
    return list.empty() ? "refused" : list;  // opening refuses a file without pages
  } catch (const std::exception&) {
    return "refused";
  }
}

class PageTreeTest : public DocTest, public ::testing::WithParamInterface<Case> {};

TEST_P(PageTreeTest, ListsThePagesQpdfListsAndParsesNoneOfASoundTree) {
  const Case& c = GetParam();
  const std::string path = PathOf("tree.pdf");
  fixtures::WriteRawPdf(c.objects, path);
  const std::string expected = QpdfListing(path);
  ViewDoc doc = nullptr;
  try {
    doc = viewer::OpenDocument(path);
  } catch (const viewer::HostError&) {
    EXPECT_EQ(expected, "refused");
    return;
  }
  viewer::Document& d = *viewer::FindDocument(doc);
  std::string list;
  for (const QPDFObjectHandle& page : d.pageObjects) list += page.getObjGen().unparse(' ') + ",";
  EXPECT_EQ(list, expected);
  EXPECT_EQ(!d.pdf->everCalledGetAllPages(), c.fromBytes);
  EXPECT_TRUE(d.pagesAreDictionaries || !c.fromBytes);
  for (Int32 i = 0; i < viewer::PageCountOf(viewer::ModelOf(doc)); ++i) {
    EXPECT_EQ(viewer::PageNumberOfObject(d, d.pageObjects[static_cast<std::size_t>(i)]), i);
  }
}

// The file's /ID (made anew by each save) taken out.
std::string WithoutId(std::string bytes) {
  return std::regex_replace(bytes, std::regex("/ID \\[<[0-9a-f]+><[0-9a-f]+>\\]"), "/ID");
}

// A sound tree listed from the bytes leaves qpdf as its own listing does:
// the saved file is the one qpdf writes after listing the pages.
TEST_F(PageTreeTest, ASoundTreeIsSavedAsQpdfSavesItAfterItsListing) {
  const std::string path = PathOf("tree.pdf");
  fixtures::WriteRawPdf(Cases()[1].objects, path);
  const ViewDoc doc = viewer::OpenDocument(path);
  ASSERT_FALSE(viewer::FindDocument(doc)->pdf->everCalledGetAllPages());
  const Doc saved = SaveAndReopen();
  EXPECT_EQ(viewer::PageCountOf(saved), 3);
  EXPECT_EQ(viewer::PageMediaBox(viewer::PageOf(saved, 0)).right, 300);

  QPDF pdf;
  pdf.processFile(path.c_str());
  pdf.getAllPages();
  const std::string byQpdf = PathOf("by-qpdf.pdf");
  QPDFWriter writer(pdf, byQpdf.c_str());
  writer.setDecodeLevel(qpdf_dl_none);
  writer.write();
  EXPECT_EQ(WithoutId(ReadFileBytes(PathOf("saved.pdf"))), WithoutId(ReadFileBytes(byQpdf)));
}

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
  std::string name;
  for (const char* c = info.param.name; *c != '\0'; ++c) {
    name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Trees, PageTreeTest, ::testing::ValuesIn(Cases()), CaseName);

}  // namespace
}  // namespace ombra::test
