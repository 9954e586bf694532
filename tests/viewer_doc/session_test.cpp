// The document commands of a session script.
#include "tests/viewer_doc/doc_test.h"

namespace ombra::test {
namespace {

// An empty subclass, so these tests run under their own suite name with DocTest's helpers (Write,
// PathOf, RunSession).
class DocSessionTest : public DocTest {};

TEST_F(DocSessionTest, OpenDumpSaveAndClose) {
  const std::string sample = Write(fixtures::SampleDocument(), "sample.pdf");
  const std::string other = Write(fixtures::ManyPages(2), "other.pdf");
  // The second open makes other.pdf the front (the `*` in the listing), so `front 1` is what
  // points the dumps and the save at sample.pdf; `close 2` then closes other.pdf, and the bare
  // `close` closes the remaining front document, leaving none.
  const SessionRun run = RunSession("open " + sample + "\nopen --read-only \"" + other + "\"\n"
                                    "documents\nfront 1\ndump annotations\ndump outline\ndump info\n"
                                    "save " + PathOf("copy.pdf") + "\nclose 2\nclose\ndocuments\n");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  // Each expected block is searched for on its own, so only its presence is checked, not the order
  // between blocks; "saved " is a prefix because the path after it varies.
  for (const char* line : {
           "opened sample.pdf (3 pages)\n",
           "opened other.pdf (2 pages, read-only)\n",
           "  1 sample.pdf (3 pages)\n* 2 other.pdf (2 pages)\n",
           "front: sample.pdf\n",
           "page 1: 2\n"
           "  0 Text rect=400,720,420,700 title=\"Anna\" date=1997-03-05 14:07:09 flags=0\n"
           "  1 Link rect=70,652,170,636 title=- date=- flags=0 -> page 2\n"
           "page 3: 1\n"
           "  0 Link rect=70,692,260,678 title=- date=- flags=0 -> uri \"https://example.org/ombra\"\n"
           "3 annotations\n",
           "outline:\n"
           "  \"Introduction\" -> page 1\n"
           "  \"Getting started\" -> page 2\n"
           "    \"Installing the plug-ins\" -> page 2\n"
           "  \"Notes and links\" -> page 3\n",
           "title: sample.pdf\npages: 3\nmodified: no\npermissions: 0x3c\n",
           "Author: Ombra Project\nCreationDate: D:20240105093000\n",
           "saved " ,
           "closed other.pdf\n",
           "closed sample.pdf\n",
           "no documents\n"}) {
    EXPECT_NE(run.out.find(line), std::string::npos) << line << "\nin:\n" << run.out;
  }
}

// Opening a file that is open already brings its document to the front as
// it is; the line says read-only exactly where `save` refuses to write over
// the file.
TEST_F(DocSessionTest, OpeningAnOpenFileAgainSaysWhetherItIsReadOnly) {
  // One row per pairing of the first and second open options.
  struct Reopen {
    const char* name;
    const char* first;   // the option of the first open
    const char* second;  // and of the second
    const char* line;    // what the second prints
    bool saves;          // `save` over the file then writes it
  };
  // When both opens agree on read-only, the second open prints the same line as a fresh open; only
  // a mismatch prints "open already", and it then reports the flag the document already has, not
  // the one asked for.
  const Reopen cases[] = {
      {"writable, asked read-only", "", "--read-only ",
       "sample.pdf is open already and not read-only: brought to the front (3 pages)\n", true},
      {"read-only, asked writable", "--read-only ", "",
       "sample.pdf is open already and read-only: brought to the front (3 pages)\n", false},
      {"writable twice", "", "", "opened sample.pdf (3 pages)\n", true},
      {"read-only twice", "--read-only ", "--read-only ", "opened sample.pdf (3 pages, read-only)\n", false},
  };
  for (const Reopen& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string sample = Write(fixtures::SampleDocument(), "sample.pdf");
    const std::string other = Write(fixtures::ManyPages(2), "other.pdf");
    const SessionRun run = RunSession(std::string("open ") + c.first + sample + "\nopen " + other + "\nopen " +
                                      c.second + sample + "\ndocuments\nsave " + sample + "\nclose 2\nclose\n");
    // The transcript echoes each command after "> ", so this ties the printed line to the second
    // open and not the first.
    EXPECT_NE(run.out.find("> open " + std::string(c.second) + sample + "\n" + c.line), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("* 1 sample.pdf (3 pages)\n  2 other.pdf (2 pages)\n"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("saved " + sample + "\n") != std::string::npos, c.saves) << run.out;
    EXPECT_EQ(run.err.find("the document was opened read-only") == std::string::npos, c.saves) << run.err;
  }
}

TEST_F(DocSessionTest, ErrorsNameTheLineAndTheViewerGoesOn) {
  const std::string good = Write(fixtures::ManyPages(1), "good.pdf");
  // Script lines are 1 to 7: a failed open, `front 1` with nothing open, a good open, `front 2`
  // with one document, `close 5`, a save into a missing folder, and an unknown dump.
  const SessionRun run = RunSession("open " + PathOf("missing.pdf") + "\nfront 1\nopen " + good +
                                    "\nfront 2\nclose 5\nsave " + PathOf("no/folder/x.pdf") +
                                    "\ndump nothing\ndocuments\n");
  // Any failed line makes the run end with status 1, even though the later lines still run.
  EXPECT_EQ(run.status, 1);
  for (const char* error : {"test.session:1: cannot open \"", "test.session:2: front: there is no document 1",
                            "test.session:4: front: there is no document 2",
                            "test.session:5: close: there is no document 5",
                            "test.session:6: cannot save \""}) {
    EXPECT_NE(run.err.find(error), std::string::npos) << error << "\nin:\n" << run.err;
  }
  // The good document stays open and in front after the errors around it.
  EXPECT_NE(run.out.find("* 1 good.pdf (1 pages)\n"), std::string::npos) << run.out;
}

// The dump stops at 64 levels, and says so where it stops.
TEST_F(DocSessionTest, DumpOutlineMarksWhereItStopsGoingDeeper) {
  fixtures::DocSpec spec = fixtures::ManyPages(1);
  fixtures::OutlineSpec deepest{"level 70", 0, {}};
  // Builds the nesting from the inside out, so level 1 holds level 2 and so on down to level 70.
  for (int level = 69; level >= 1; --level) {
    deepest = fixtures::OutlineSpec{"level " + std::to_string(level), 0, {deepest}};
  }
  spec.outline = {deepest, fixtures::OutlineSpec{"after", 0, {}}};
  const SessionRun run = RunSession("open " + Write(spec) + "\ndump outline\n");
  EXPECT_EQ(run.status, 0) << run.err;
  // An entry at level n is indented 2n spaces, so level 64 has 128 and the marker, at level 65's
  // depth, has 130.
  const std::string level64 = std::string(2 * 63 + 2, ' ') + "\"level 64\" -> page 1\n";
  const std::string marker =
      std::string(2 * 64 + 2, ' ') + "(the outline goes deeper than 64 levels; the deeper entries are not printed)\n";
  // "after" following the marker directly shows the dump returns to the top level once the cut-off
  // branch is skipped.
  EXPECT_NE(run.out.find(level64 + marker + "  \"after\" -> page 1\n"), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("level 65"), std::string::npos);
}

// Titles are quoted as the transcript quotes texts: a quote, a backslash or
// a line end stays inside its line.
TEST_F(DocSessionTest, DumpsQuoteTitlesWithEscapes) {
  fixtures::DocSpec spec = fixtures::ManyPages(1);
  fixtures::AnnotSpec note;
  note.title = "Say \"hi\"\nto C:\\caf\u00E9";
  spec.pages[0].annots = {note};
  spec.outline = {fixtures::OutlineSpec{"Part \"one\"\ttwo", 0, {}}};
  const SessionRun run = RunSession("open " + Write(spec) + "\ndump annotations\ndump outline\n");
  EXPECT_EQ(run.err, "");
  EXPECT_NE(run.out.find(" title=\"Say \\\"hi\\\"\\nto C:\\\\caf\u00E9\" date="), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("  \"Part \\\"one\\\"\\ttwo\" -> page 1\n"), std::string::npos) << run.out;
}

}  // namespace
}  // namespace ombra::test
