// New objects never take a number that the document already uses: not one
// of an object qpdf made while mending the page tree at open, nor one that
// the file names without holding it (a dangling reference, a free entry, a
// number at or above /Size). Each file gets two annotations, as a person
// adds them, and is saved; the saved file still has every page with its box,
// each new annotation listed once, each dangling reference still dangling
// (qpdf saves it as a reference to a null object), and no warning of
// `qpdf --check` that its input did not have.
#include <qpdf/QPDF.hh>

#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/fixtures/raw_pdf.h"
#include "tests/viewer_doc/doc_test.h"
#include "viewer/doc/document.h"
#include "viewer/doc/documents.h"
#include "viewer/doc/new_objects.h"

namespace ombra::test {
namespace {

// Objects 1 to 4 of every case: the catalog (`catalog`), object 2 (the
// root of the page tree), a font and a content stream; pages follow from
// object 5.
std::vector<std::string> PageTree(const std::string& kids, int count, const std::vector<std::string>& rest,
                                  const std::string& catalog = "<< /Type /Catalog /Pages 2 0 R >>") {
  std::vector<std::string> objects = {
      catalog, "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(count) + " >>",
      "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
      fixtures::StreamObject("BT /F1 12 Tf 72 720 Td (words) Tj ET\n")};
  objects.insert(objects.end(), rest.begin(), rest.end());
  return objects;
}

std::string PageDict(const std::string& more = "") {
  return "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Resources << /Font << /F1 3 0 R >> >> "
         "/Contents 4 0 R " + more + ">>";
}

std::vector<fixtures::RawRevision> Numbered(const std::vector<std::string>& objects) {
  fixtures::RawRevision revision;
  for (std::size_t i = 0; i < objects.size(); ++i) revision.objects.emplace_back(static_cast<int>(i + 1), objects[i]);
  return {revision};
}

struct FileCase {
  const char* name;
  std::function<void(const std::string& path)> write;
  int pages;  // as the file lists them
  int nulls;  // references to objects the file lacks, each saved as a null object
  bool byQpdf;  // qpdf warned of the file (it mended the page tree): qpdf numbers the new objects
};

// A case is named by its name (not its bytes) in test listings.
void PrintTo(const FileCase& c, std::ostream* out) { *out << c.name; }

std::vector<FileCase> FileCases() {
  const auto raw = [](std::vector<std::string> objects) {
    return [objects](const std::string& path) { fixtures::WriteRawPdf(objects, path); };
  };
  const auto revisions = [](std::vector<fixtures::RawRevision> parts) {
    return [parts](const std::string& path) { fixtures::WriteRawRevisions(parts, path); };
  };
  // An incremental update takes page 8 out of the tree and frees it; the
  // catalog, left as it was, still opens the document at it.
  std::vector<fixtures::RawRevision> freedPage =
      Numbered(PageTree("5 0 R 6 0 R 7 0 R 8 0 R", 4, {PageDict(), PageDict(), PageDict(), PageDict()},
                        "<< /Type /Catalog /Pages 2 0 R /OpenAction [8 0 R /Fit] >>"));
  freedPage.push_back({{{2, "<< /Type /Pages /Kids [5 0 R 6 0 R 7 0 R] /Count 3 >>"}}, {8}, 0});
  // Objects 1 to 7 in the table and a referenced 8 listed free.
  std::vector<fixtures::RawRevision> freeEntry =
      Numbered(PageTree("5 0 R 6 0 R 7 0 R", 3, {PageDict(), PageDict("/Annots [8 0 R]"), PageDict()}));
  freeEntry[0].freed = {8};
  // Objects 1 to 7 and /Size 8: 9 is above /Size.
  const std::vector<std::string> aboveSize =
      PageTree("5 0 R 6 0 R 7 0 R", 3, {PageDict("/Annots [9 0 R]"), PageDict(), PageDict()});
  return {
      {"sound", raw(PageTree("5 0 R 6 0 R 7 0 R", 3, {PageDict("/Annots [8 0 R]"), PageDict(), PageDict(),
                                                       "<< /Type /Annot /Subtype /Text /Rect [10 10 30 30] >>"})),
       3, 0, false},
      {"a kid listed twice", raw(PageTree("5 0 R 6 0 R 7 0 R 5 0 R", 4, {PageDict(), PageDict(), PageDict()})), 4, 0,
       true},
      {"a kid written in place", raw(PageTree("5 0 R " + PageDict() + " 6 0 R", 3, {PageDict(), PageDict()})), 3, 0,
       true},
      {"a dangling reference in /Annots",
       raw(PageTree("5 0 R 6 0 R 7 0 R", 3, {PageDict("/Annots [8 0 R]"), PageDict(), PageDict()})), 3, 1, false},
      // (qpdf saves a dictionary without a key whose value is null.)
      {"a dangling reference elsewhere",
       raw(PageTree("5 0 R 6 0 R 7 0 R", 3, {PageDict(), PageDict(), PageDict()},
                    "<< /Type /Catalog /Pages 2 0 R /Foo 8 0 R >>")),
       3, 0, false},
      {"a referenced free entry", revisions(freeEntry), 3, 1, false},
      {"a reference above /Size", raw(aboveSize), 3, 1, false},
      // Spellings of a dangling reference to 8 that qpdf reads as one.
      {"a dangling reference with a signed generation",
       raw(PageTree("5 0 R 6 0 R 7 0 R", 3, {PageDict("/Annots [8 +0 R]"), PageDict(), PageDict()})), 3, 1, false},
      {"a dangling reference over a line after a string holding %",
       raw(PageTree("5 0 R 6 0 R 7 0 R", 3, {PageDict("/X [(a%20b) 8 0\nR]"), PageDict(), PageDict()})), 3, 1, false},
      {"a dangling reference apart by vertical tabs",
       raw(PageTree("5 0 R 6 0 R 7 0 R", 3, {PageDict("/Annots [8\v0\vR]"), PageDict(), PageDict()})), 3, 1, false},
      {"an incremental update that frees a page", revisions(freedPage), 3, 1, false},
      // Pages and the root of the tree in an object stream (8), the table a
      // stream (9); page 5 names object 10.
      {"objects in an object stream",
       [](const std::string& path) {
         fixtures::WriteRawPdfPacked(
             PageTree("5 0 R 6 0 R 7 0 R", 3, {PageDict("/Annots [10 0 R]"), PageDict(), PageDict()}), {2, 5, 6, 7},
             path);
       },
       3, 1, false},
  };
}

// The warnings of `qpdf --check`, without the file's name.
std::set<std::string> CheckWarnings(const std::string& path) {
  std::string out;
  RunTool("qpdf --check '" + path + "'", &out);
  std::set<std::string> warnings;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    if (line.find("WARNING") == std::string::npos) continue;
    for (std::size_t at; (at = line.find(path)) != std::string::npos;) line.erase(at, path.size());
    warnings.insert(line);
  }
  return warnings;
}

// Every reference an object makes (not counting the object itself).
void CountReferences(QPDFObjectHandle obj, std::map<QPDFObjGen, int>& counts) {
  if (obj.isStream()) obj = obj.getDict();
  for (QPDFObjectHandle item : obj.isArray() ? obj.getArrayAsVector() : std::vector<QPDFObjectHandle>{}) {
    if (item.isIndirect()) {
      ++counts[item.getObjGen()];
    } else {
      CountReferences(item, counts);
    }
  }
  if (!obj.isDictionary()) return;
  for (const auto& [key, value] : obj.getDictAsMap()) {
    if (value.isIndirect()) {
      ++counts[value.getObjGen()];
    } else {
      CountReferences(value, counts);
    }
  }
}

class NewObjectsTest : public DocTest, public ::testing::WithParamInterface<FileCase> {};

TEST_P(NewObjectsTest, TakeNoNumberTheDocumentUses) {
  const FileCase& c = GetParam();
  const std::string input = PathOf("in.pdf"), saved = PathOf("saved.pdf");
  c.write(input);
  const std::string last = std::to_string(c.pages);
  const SessionRun run = RunSession("open " + input + "\nannot add 1 Square 300 700 320 680\nannot add " + last +
                                    " Circle 100 700 120 680\nsave " + saved + "\n");
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(viewer::OpenDocuments().size(), 1u);
  EXPECT_EQ(viewer::FindDocument(viewer::OpenDocuments()[0])->nextObjectNumber < 0, c.byQpdf);

  const std::set<std::string> before = CheckWarnings(input);
  for (const std::string& warning : CheckWarnings(saved)) {
    EXPECT_EQ(before.count(warning), 1u) << "a new warning: " << warning;
  }

  QPDF pdf;
  pdf.processFile(saved.c_str());
  std::vector<QPDFObjectHandle> pages = pdf.getAllPages();
  EXPECT_EQ(pdf.numWarnings(), 0u) << "the saved page tree needed mending";
  ASSERT_EQ(static_cast<int>(pages.size()), c.pages);
  for (std::size_t i = 0; i < pages.size(); ++i) {
    SCOPED_TRACE("page " + std::to_string(i + 1));
    EXPECT_TRUE(pages[i].isDictionaryOfType("/Page"));
    EXPECT_EQ(pages[i].getKey("/MediaBox").unparse(), "[ 0 0 612 792 ]");
  }

  std::map<QPDFObjGen, int> references;
  std::map<std::string, std::vector<QPDFObjGen>> bySubtype;
  int nulls = 0;
  for (QPDFObjectHandle obj : pdf.getAllObjects()) {
    CountReferences(obj, references);
    if (obj.isNull()) ++nulls;
    if (obj.isDictionaryOfType("/Annot")) bySubtype[obj.getKey("/Subtype").getName()].push_back(obj.getObjGen());
  }
  CountReferences(pdf.getTrailer(), references);
  EXPECT_EQ(nulls, c.nulls);
  for (const auto& [subtype, page] : {std::pair<std::string, std::size_t>{"/Square", 0}, {"/Circle", pages.size() - 1}}) {
    SCOPED_TRACE(subtype);
    ASSERT_EQ(bySubtype[subtype].size(), 1u);
    const QPDFObjGen annot = bySubtype[subtype][0];
    EXPECT_EQ(references[annot], 1);  // from its page's /Annots, and from nothing else
    int listed = 0;
    for (QPDFObjectHandle item : pages[page].getKey("/Annots").getArrayAsVector()) listed += item.getObjGen() == annot;
    EXPECT_EQ(listed, 1);
  }
}

std::string FileCaseName(const ::testing::TestParamInfo<FileCase>& info) {
  std::string name;
  for (const char* c = info.param.name; *c != '\0'; ++c) {
    name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Files, NewObjectsTest, ::testing::ValuesIn(FileCases()), FileCaseName);

// The scan of a file's bytes for the numbers it names: never below what
// qpdf reads as a reference or an object's head.
TEST(HighestNamedObjectTest, FindsEveryReferenceAndObjectHead) {
  struct Named {
    const char* name;
    std::string bytes;
    long highest;
  };
  const std::vector<Named> cases = {
      {"nothing", "%PDF-1.4\n<< /Type /Catalog >>", 0},
      {"a reference", "<< /A 12 0 R >>", 12},
      {"the highest of several", "[3 0 R 41 0 R\n5 0 R]", 41},
      {"an object's head", "7 0 obj\n<< >>\nendobj\n", 7},
      {"a head above every reference", "1 0 obj\n[2 0 R]\nendobj\n30 0 obj\nnull\nendobj", 30},
      {"at the very start", "5 0 R", 5},
      {"leading zeros", "[007 0 R]", 7},
      {"line ends for spaces", "[12\r\n0\nR]", 12},
      {"a comment before R", "[12 0 % a note\nR]", 12},
      {"comments between all three", "[12 % one\r0 % two\n % three\n  R]", 12},
      {"in a stream's data", "<< /Length 8 >>\nstream\n99 0 R\nendstream", 99},
      {"no space before R", "[12 0R]", 0},
      {"no generation", "[12 R] /Rect [0 0 9 9] 4 R", 0},
      {"a reference-like word", "/Subject (R) (obj) endobj", 0},
      {"nine digits", "[999999999 0 R]", 999'999'999},
      {"ten digits, answered as the bound", "[1234567890 0 R]", 1'000'000'000},
      // Signs: qpdf reads "+0" and "-0" as the generation 0, "+9" as 9.
      {"a signed generation", "/Annots [9 +0 R]", 9},
      {"a generation -0", "[9 -0 R]", 9},
      {"a signed number", "[+9 0 R]", 9},
      {"signs on both", "[+9 -0 R]", 9},
      {"a signed object head", "+9 +0 obj", 9},
      {"a sign without digits", "[9 + R]", 0},
      {"two signs", "[9 ++0 R]", 0},
      {"vertical tabs for spaces", "[9\v0\vR]", 9},
      // A % inside a string starts no comment; the scan cannot tell which
      // are, so it takes the highest of every reading.
      {"a % in a string, then a line end before R", "/X [(a%20b) 9 0\nR]", 9},
      {"a % in a string, then a line end before the generation", "/X [(a%20b) 9\r\n0 R]", 9},
      {"a % in nested parentheses", "/X [(a (b%c) d) 9 0\nR]", 9},
      {"a % after an escaped parenthesis", "/X [(a\\) b%) 9 0\nR]", 9},
      {"a % in a string over lines", "/X [(a\n%b) 9 0\nR]", 9},
      {"a % in a string, then a comment", "/X [(a%b) 9 0 % a note\nR]", 9},
      {"a % in a string, then comments on two lines", "/X [(a%b) 9 % one\n0 %% two\nR]", 9},
      // A real comment: what it holds counts too, which only errs upward.
      {"a reference inside a comment", "[1 0 R] % was 9 0 R\n", 9},
      {"a comment ending in numbers before R", "[7 0 % not 9 0\nR]", 9},
  };
  for (const Named& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(viewer::HighestNamedObject(c.bytes), c.highest);
  }
}

}  // namespace
}  // namespace ombra::test
