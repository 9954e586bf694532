// dump annot: one annotation's keys in PDF syntax, pages as "page N",
// indirect objects in place, one key alone, another document, bad input.
#include "tests/viewer_doc/doc_test.h"

namespace ombra::test {
namespace {

// Adds nothing to DocTest. The tests use its Write and RunSession helpers: Write writes a fixture
// file, and RunSession runs a session script and gives back its status, out and err.
class AnnotDumpTest : public DocTest {};

// Builds three pages. The first holds two annotations, so sessions address them as page 1 (pages
// counted from 1) and annotation 0 or 1 (annotations counted from 0). Annotation 0 carries a key
// of each PDF kind: array, nested array, name, real, boolean and null. Annotation 1 is a link with
// an array nested three deep inside a dictionary.
fixtures::DocSpec Marks() {
  fixtures::DocSpec spec = fixtures::ManyPages(3);
  fixtures::AnnotSpec ink;
  ink.subtype = "VELK_scribbet";
  ink.rect = {97, 677, 143, 695};
  ink.title = "User 1";
  ink.extra = "/ColorInk [3 0 0 0 100 692 110 688] /C [0 0 0] /Border [0 0 3 [3]] /InvisibleRect /N "
              "/Fraction 59.99992 /Half 0.5 /Flag true /Gone null";  // a null entry is no entry
  fixtures::AnnotSpec link;
  link.subtype = "Link";
  // Counted from 0, so the dump prints this destination as [page 2 /Fit].
  link.goToPage = 1;
  link.extra = "/Next << /Deep [1 [2 [3]]] >>";
  spec.pages[0].annots = {ink, link};
  return spec;
}

// Keys come out one per line in name order, each value written back in PDF syntax. /P and the
// link's destination name their page as "page N", not as an object reference.
TEST_F(AnnotDumpTest, EveryKeyInPdfSyntax) {
  const std::string path = Write(Marks(), "marks.pdf");
  const SessionRun run = RunSession("open " + path + "\ndump annot 1 0\ndump annot 1 1\n");
  EXPECT_EQ(run.status, 0) << run.err;
  // Each chunk must appear whole, so its lines are consecutive. That pins the order and proves
  // /Gone is dropped: it would sort between /Fraction and /Half, which the second chunk holds side
  // by side.
  for (const char* line : {
           "> dump annot 1 0\n/Border [0 0 3 [3]]\n/C [0 0 0]\n/ColorInk [3 0 0 0 100 692 110 688]\n",
           "/Flag true\n/Fraction 59.99992\n/Half 0.5\n/InvisibleRect /N\n/P page 1\n",
           "/Rect [97 677 143 695]\n/Subtype /VELK_scribbet\n/T (User 1)\n",
           "/A << /D [page 2 /Fit] /S /GoTo >>\n",
           "/Next << /Deep [1 [2 [3]]] >>\n",
       }) {
    EXPECT_NE(run.out.find(line), std::string::npos) << line << "\nin:\n" << run.out;
  }
}

// The front document is the one opened last, sample.pdf, and --doc 1 reaches marks.pdf, the first
// opened. A key may be given with or without its slash, and the dump prints it with one.
TEST_F(AnnotDumpTest, OneKeyAndAnotherDocument) {
  const std::string marks = Write(Marks(), "marks.pdf");
  const std::string sample = Write(fixtures::SampleDocument(), "sample.pdf");
  const SessionRun run = RunSession("open " + marks + "\nopen " + sample +
                                    "\ndump annot 1 0 ColorInk\ndump annot --doc 1 1 0 /C\n"
                                    "dump annot --doc 1 1 0 Missing\ndump annot 3 0 URI\n");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("> dump annot 1 0 ColorInk\n/ColorInk (absent)\n"), std::string::npos)
      << "the front document's note has no ink\n" << run.out;
  EXPECT_NE(run.out.find("> dump annot --doc 1 1 0 /C\n/C [0 0 0]\n"), std::string::npos) << run.out;
  // An absent key prints "(absent)" rather than failing, so the status stays 0.
  EXPECT_NE(run.out.find("/Missing (absent)\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("> dump annot 3 0 URI\n/URI (absent)\n"), std::string::npos) << run.out;
}

// dump annotations --doc N lists the N-th open document's annotations, not
// the front one's; a number past the open documents is an error.
TEST_F(AnnotDumpTest, TheAnnotationsOfAnotherDocument) {
  const std::string marks = Write(Marks(), "marks.pdf");
  const std::string sample = Write(fixtures::SampleDocument(), "sample.pdf");
  const SessionRun run = RunSession("open " + marks + "\nopen " + sample +
                                    "\ndump annotations --doc 1 --keys\ndump annotations --doc 3\n");
  // Nonzero because only two documents are open and the last command asks for a third.
  EXPECT_NE(run.status, 0);
  // Checks start at the first command's echo, so nothing printed earlier can match.
  const std::string listed = run.out.substr(run.out.find("> dump annotations --doc 1 --keys\n"));
  // The listing gives the rectangle as left, top, right, bottom: the spec's {97, 677, 143, 695}
  // becomes 97,695,143,677, while dump annot prints /Rect in file order.
  EXPECT_NE(listed.find("page 1: 2\n  0 VELK_scribbet rect=97,695,143,677 title=\"User 1\""), std::string::npos)
      << listed;
  // --keys adds the annotation's key names, in order, after its line.
  EXPECT_NE(listed.find(" keys /Border /C /ColorInk "), std::string::npos) << listed;
  EXPECT_NE(listed.find("2 annotations\n"), std::string::npos) << listed;
  // The failing command's error goes to err and names the command.
  EXPECT_NE(run.err.find("dump annotations --doc"), std::string::npos) << run.err;
}

// A link into another file names its page by number, any 32-bit one: the
// dump counts it from 1 without wrapping.
TEST_F(AnnotDumpTest, ALinkToTheLastPageNumberOfAnotherFile) {
  fixtures::DocSpec spec = fixtures::ManyPages(1);
  fixtures::AnnotSpec link;
  link.subtype = "Link";
  link.extra = "/A << /S /GoToR /F (x.pdf) /D [2147483647 /Fit] >>";
  spec.pages[0].annots = {link};
  const SessionRun run = RunSession("open " + Write(spec, "far.pdf") + "\ndump annotations\n");
  EXPECT_EQ(run.status, 0) << run.err;
  // 2147483647 is the largest Int32, and adding 1 in 32 bits would wrap to -2147483648. The
  // expected text shows the sum is taken in a wider type.
  EXPECT_NE(run.out.find("-> file \"x.pdf\" page 2147483648\n"), std::string::npos) << run.out;
}

TEST_F(AnnotDumpTest, AnObjectThatHoldsItselfIsAReference) {
  fixtures::DocSpec spec = fixtures::ManyPages(1);
  spec.pages[0].annots.push_back(fixtures::AnnotSpec{});
  spec.tamper = [](QPDF& pdf) {
    QPDFObjectHandle page = pdf.getAllPages()[0];
    QPDFObjectHandle annot = page.getKey("/Annots").getArrayItem(0);
    // Made indirect so it has an object number and can hold a reference to itself.
    QPDFObjectHandle loop = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
    loop.replaceKey("/Self", loop);
    annot.replaceKey("/Loop", loop);
  };
  const std::string path = Write(spec, "loop.pdf");
  const SessionRun run = RunSession("open " + path + "\ndump annot 1 0 Loop\n");
  EXPECT_EQ(run.status, 0) << run.err;
  // The first appearance is written inline. The second, under /Self, comes back as a reference,
  // checked by its " 0 R" tail, instead of recursing.
  EXPECT_NE(run.out.find("/Loop << /Self "), std::string::npos) << run.out;
  EXPECT_NE(run.out.find(" 0 R >>\n"), std::string::npos) << run.out;
}

// Objects that share each other level after level (each holds the next
// twice, 40 levels deep) are written once each: the dump is as long as the
// file, not 2^40 objects.
TEST_F(AnnotDumpTest, ASharedObjectIsWrittenOnceThenReferenced) {
  fixtures::DocSpec spec = fixtures::ManyPages(1);
  spec.pages[0].annots.push_back(fixtures::AnnotSpec{});
  spec.tamper = [](QPDF& pdf) {
    // The chain starts with an empty array, and each level holds the level below twice. Fully
    // expanded, the top would reach 2^40 copies of that array.
    QPDFObjectHandle next = pdf.makeIndirectObject(QPDFObjectHandle::newArray());
    for (int level = 0; level < 40; ++level) {
      QPDFObjectHandle pair = QPDFObjectHandle::newArray();
      pair.appendItem(next);
      pair.appendItem(next);
      next = pdf.makeIndirectObject(pair);
    }
    QPDFObjectHandle page = pdf.getAllPages()[0];
    page.getKey("/Annots").getArrayItem(0).replaceKey("/Shared", next);
  };
  const std::string path = Write(spec, "shared.pdf");
  const SessionRun run = RunSession("open " + path + "\ndump annot 1 0 Shared\n");
  EXPECT_EQ(run.status, 0) << run.err;
  // Three opening brackets: the top array and the first item of each pair below it are expanded
  // inline.
  const std::size_t line = run.out.find("/Shared [[[");
  ASSERT_NE(line, std::string::npos) << run.out;
  const std::string shared = run.out.substr(line, run.out.find('\n', line) - line);
  // Forty levels, each written inline once and referenced once, fit well under 2000 characters.
  EXPECT_LT(shared.size(), 2000u) << shared;
  EXPECT_NE(shared.find(" 0 R]"), std::string::npos) << "the second of each pair is a reference: " << shared;
}

TEST_F(AnnotDumpTest, BadArgumentsAreScriptErrors) {
  const std::string path = Write(Marks(), "marks.pdf");
  // No open command comes first, so the session fails on its first line.
  const SessionRun none = RunSession("dump annot 1 0\n");
  EXPECT_NE(none.err.find("dump annot: no document is open"), std::string::npos) << none.err;
  const SessionRun run = RunSession("open " + path +
                                    "\ndump annot 0 0\ndump annot 4 0\ndump annot 1 2\ndump annot 1 -1\n"
                                    "dump annot --doc 2 1 0\ndump annot 1\ndump annot 1 0 \"\"\n");
  // All seven errors are reported, so a failed command does not stop the session; it ends with
  // status 1.
  EXPECT_EQ(run.status, 1);
  for (const char* error : {"test.session:2: dump annot: page", "test.session:3: dump annot: there is no page 4 (3 pages)",
                            "test.session:4: dump annot: page 1 has no annotation 2 (2 annotations)",
                            "test.session:5: dump annot: index", "test.session:6: dump annot --doc: there is no document 2",
                            "test.session:7: usage: dump annot", "test.session:8: dump annot: an empty key"}) {
    EXPECT_NE(run.err.find(error), std::string::npos) << error << "\nin:\n" << run.err;
  }
}

}  // namespace
}  // namespace ombra::test
