// Every example of docs/session-commands.md runs as a user at the
// repository's root runs it, and prints what the document shows (the
// document's convention: see its top, and doc_examples.h). The viewer runs
// in a scratch folder where "build" is this build, with every plug-in (unless
// the example says "no-plugins") and fresh settings, on its script
// "test.session"; an example whose output shows no error must end with
// status 0, one that shows an error with 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/sessions/doc_examples.h"
#include "tests/sessions/viewer_runs.h"
#include "tests/support/files_and_programs.h"

namespace ombra::test {
namespace {

namespace fs = std::filesystem;

// The path is relative to the source tree; it is joined to OMBRA_SOURCE_DIR when read.
const std::string kDocument = "docs/session-commands.md";

// Read anew at each call, both by the form test and by the parameter list below.
DocExamples TheDocumentsExamples() {
  return ReadDocExamples(ReadFileBytes(std::string(OMBRA_SOURCE_DIR) + "/" + kDocument));
}

bool HasLineStarting(const std::string& text, const std::string& start) {
  // True when `start` begins the text or follows a line break.
  return text.rfind(start, 0) == 0 || text.find("\n" + start) != std::string::npos;
}

// `diff -u` of what the document shows and what the viewer printed now.
std::string Diff(const fs::path& folder, const std::string& shown, const std::string& now) {
  // Binary mode writes the texts byte for byte, so diff compares exactly what the test compared.
  std::ofstream(folder / "shown.txt", std::ios::binary) << shown;
  std::ofstream(folder / "now.txt", std::ios::binary) << now;
  return RunCommand("cd '" + folder.string() +
                    "' && diff -u --label 'shown in the document' --label 'printed now' shown.txt now.txt")
      .out;
}

TEST(DocExamplesForm, EveryFenceIsAWholeExample) {
  const DocExamples read = TheDocumentsExamples();
  // A floor of more than 50 catches a document whose examples stopped being recognised, which
  // would otherwise leave almost no parameterised tests and no failure.
  EXPECT_GT(read.examples.size(), 50u) << kDocument << " lost its examples";
  for (const std::string& problem : read.problems) ADD_FAILURE() << kDocument << ":" << problem;
}

class DocExampleTest : public ::testing::TestWithParam<DocExample> {};

TEST_P(DocExampleTest, PrintsWhatTheDocumentShows) {
  const DocExample& example = GetParam();
  const ScratchFolder scratch("example-" + example.name);
  // The link makes paths such as build/plugins and build/examples/sample.pdf resolve from the
  // scratch folder, as they do from the repository's root.
  fs::create_directory_symlink(OMBRA_BUILD_DIR, scratch.Path() / "build");
  std::ofstream(scratch.Path() / "test.session", std::ios::binary) << example.script;
  const auto has = [&](const std::string& word) {
    return std::find(example.setup.begin(), example.setup.end(), word) != example.setup.end();
  };
  std::string options;
  if (!has("no-plugins")) options += "--plugins build/plugins ";
  if (has("sample")) options += "--open build/examples/sample.pdf ";
  std::string printed = ViewerTranscript(scratch.Path(), scratch, options, "test.session");
  // The transcript ends with an "(exit N)" line; it is split off and checked on its own, so the
  // output comparison sees only what the viewer printed.
  const std::size_t exitLine = printed.rfind("(exit ");
  const std::string exit = printed.substr(exitLine);
  printed.erase(exitLine);

  const std::string where = kDocument + ":" + std::to_string(example.line) + " (" + example.heading + ")";
  // An error shows as an output line starting with "test.session:", the name the script is written
  // under.
  const bool showsError = example.hasOutput && HasLineStarting(example.output, "test.session:");
  EXPECT_EQ(exit, showsError ? "(exit 1)\n" : "(exit 0)\n")
      << "The example at " << where << (showsError ? " shows an error" : " shows no error")
      << ", but the viewer ended " << exit << "It printed:\n"
      << printed;
  if (example.hasOutput) {
    // The comparison uses the rewritten transcript, so "..." gaps and left-out echoes in the
    // document do not count as drift.
    const std::string now = AsShown(example.output, printed);
    if (now != example.output) {
      ADD_FAILURE() << "The example at " << where << " drifted: what the viewer prints now differs from "
                    << "its output block (a line \"...\" there stands for lines left out):\n"
                    << Diff(scratch.Path(), example.output, now);
    }
  }
}

// Each test is named by example.name, which holds only lower-case letters, digits and "_", and the
// fence's line number keeps the names apart.
INSTANTIATE_TEST_SUITE_P(Examples, DocExampleTest, ::testing::ValuesIn(TheDocumentsExamples().examples),
                         [](const auto& info) { return info.param.name; });

// The reading of the document's convention and the comparison, on small texts.
TEST(ReadDocExamples, ReadsScriptsTheirOutputsAndTheSlips) {
  const std::string markdown =
      "### `dump held`\n"
      "```session sample\n"
      "dump held\n"
      "```\n"
      "prints\n"
      "```output\n"
      "held: nothing\n"
      "```\n"
      "```output\n"
      "a second output\n"
      "```\n"
      "## `menu-state PATH`\n"
      "```session no-plugins\n"
      "menu-state Edit\n"
      "```\n"
      "```session sampel\n"
      "quit\n"
      "```\n"
      "```session\n"
      "never closed\n";
  const DocExamples read = ReadDocExamples(markdown);
  ASSERT_EQ(read.examples.size(), 3u);
  EXPECT_EQ(read.examples[0].name, "dump_held_line_2");
  EXPECT_EQ(read.examples[0].setup, std::vector<std::string>{"sample"});
  EXPECT_EQ(read.examples[0].script, "dump held\n");
  EXPECT_TRUE(read.examples[0].hasOutput);
  EXPECT_EQ(read.examples[0].output, "held: nothing\n");
  EXPECT_EQ(read.examples[1].name, "menu_state_line_13");
  EXPECT_FALSE(read.examples[1].hasOutput);
  EXPECT_EQ(read.problems, (std::vector<std::string>{
                               "9: an output block with no script of its own before it",
                               "16: unknown setup word \"sampel\"",
                               "19: the fence is never closed",
                           }));
}

struct ShownCase {
  const char* name;
  std::string shown;
  std::string printed;
  std::string asShown;
};

TEST(AsShown, WritesATranscriptTheWayTheExampleWritesIt) {
  // Last case: "a" takes "a". The "..." finds no "d", so the position stays at "b". The pattern's
  // "d" then takes "b", and the leftover "c" is appended, giving "a", "...", "b", "c".
  const std::vector<ShownCase> cases{
      {"the same lines", "> a\nb\n", "> a\nb\n", "> a\nb\n"},
      {"echoed commands left out when none is shown", "b\nd\n", "> a\nb\n> c\nd\n", "b\nd\n"},
      {"lines left out in the middle", "> a\n...\n> d\ne\n", "> a\nb\nc\n> d\ne\n", "> a\n...\n> d\ne\n"},
      {"the rest left out", "a\n...\n", "a\nb\nc\n", "a\n...\n"},
      {"a line more at the end", "a\nb\n", "a\nb\nc\n", "a\nb\nc\n"},
      {"a line drifted", "a\nb\n", "a\nB\n", "a\nB\n"},
      {"the line after the gap never comes", "a\n...\nd\n", "a\nb\nc\n", "a\n...\nb\nc\n"},
  };
  for (const ShownCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(AsShown(c.shown, c.printed), c.asShown);
  }
}

}  // namespace
}  // namespace ombra::test
