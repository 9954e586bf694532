// A host error in the middle of a text command (links or outline entries)
// ends it whole: the word finder and its word list are given back, the
// style table's memory is freed, the cursor shown before comes back, the
// progress monitor's run ends, and no link is left without its action.
// The next command runs as if nothing had failed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/fixtures/pdf_fixtures.h"
#include "tests/support/viewer_test.h"
#include "tests/text_scans/scan_session.h"

namespace ombra::test {
namespace {

using Lines = std::vector<std::string>;

struct FailingCase {
  const char* name;
  const char* menu;       // the command's item
  const char* operation;  // failing at the given call: "Table.Operation=N"
  int linksLeft;          // links in the document after the failure (2 of its own)
};

constexpr FailingCase kCases[] = {
    {"links: the scan's word list", "Threadly", "PDModel.AcquireWordList=1", 2},
    {"links: a word in mid-scan", "Threadly", "PDModel.GetWordAt=5", 2},
    {"links: the first link's action", "Threadly", "PDModel.SetLinkAction=1", 2},
    {"links: the third link's action", "Threadly", "PDModel.SetLinkAction=3", 4},
    {"links: the third link's border", "Threadly", "PDModel.SetLinkBorder=3", 4},
    {"outline: the style pass's word list", "Tabsmith", "PDModel.AcquireWordList=1", 2},
    {"outline: the scan's word list", "Tabsmith", "PDModel.AcquireWordList=2", 2},
    {"outline: a word in mid-scan", "Tabsmith", "PDModel.GetWordText=3", 2},
    {"outline: the second entry", "Tabsmith", "PDModel.AddNewChildBookmark=2", 2},
};

class TextCommandHostErrorsTest : public ViewerTest {
 protected:
  void SetUp() override {
    ViewerTest::SetUp();
    LoadPlugIns({"tabsmith32", "threadly32"});
    sample_ = SettingsFolder() + "/sample.pdf";
    fixtures::WritePdf(fixtures::SampleDocument(), sample_);
  }

  std::string sample_;
};

// The part of the output after the first line that starts with `marker`.
std::string After(const std::string& out, const std::string& marker) {
  const auto at = out.find("\n" + marker);
  return at == std::string::npos ? std::string() : out.substr(at + 1);
}

// The line printed after the command line that starts with `command`.
std::string LineAfter(const std::string& out, const std::string& command) {
  const std::string rest = After(out, command);
  const auto start = rest.find('\n');
  if (start == std::string::npos) return {};
  return rest.substr(start + 1, rest.find('\n', start + 1) - start - 1);
}

// The links `dump annotations` listed.
Lines Links(const std::string& out) {
  Lines links;
  for (const std::string& line : OutputBlock(out, "page 1:")) {
    if (line.find(" Link ") != std::string::npos) links.push_back(line);
  }
  return links;
}

TEST_F(TextCommandHostErrorsTest, AFailedScanGivesBackWhatItHeldAndLeavesNoHalfMadeLink) {
  for (const FailingCase& c : kCases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    const std::string menu = std::string("menu Extensions/Ombra/") + c.menu + "\n";
    const SessionRun run = RunSession("open \"" + sample_ + "\"\nselect-text 1 60 668 300 600\ndump held\n" +
                                      "host fail " + c.operation + "\n" + menu +
                                      "dump held\ndump cursor\ndump progress\ndump annotations --keys\n"
                                      "select-text 1 60 668 300 600\n" +
                                      menu + "dump held\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string failed = After(run.out, "> host fail");
    const std::string again = After(failed, "> select-text");

    EXPECT_EQ(ShownLines().size(), 1u) << "one failure, then the command works: "
                                       << testing::PrintToString(ShownLines());
    EXPECT_EQ(OutputBlock(failed, "held:"), OutputBlock(run.out, "held:")) << "nothing held";
    EXPECT_EQ(OutputBlock(again, "held:"), OutputBlock(run.out, "held:")) << "nothing held";
    // The cursor shown before (none) set back: the viewer's arrow, never the
    // wait cursor.
    EXPECT_EQ(OutputBlock(failed, "cursor:"), Lines{"cursor: stock 0"});
    // A progress run that began has ended.
    const std::string progress = LineAfter(failed, "> dump progress");
    EXPECT_TRUE(progress == "progress: none" || progress.ends_with("; end")) << progress;
    const Lines links = Links(failed);
    EXPECT_EQ(links.size(), static_cast<std::size_t>(c.linksLeft)) << testing::PrintToString(links);
    for (const std::string& line : links) {
      EXPECT_NE(line.find(" /A "), std::string::npos) << "a link leads somewhere: " << line;
      EXPECT_NE(line.find(" /Border "), std::string::npos) << "a link has its border: " << line;
    }
  }
}

// The sample's own outline, then the entries the outline command makes from
// its contents (`dump outline --dests`).
const Lines kSampleOwnEntries = {
    "  \"Introduction\" -> page 1 /Fit",
    "  \"Getting started\" -> page 2 /Fit",
    "    \"Installing the plug-ins\" -> page 2 /Fit",
    "  \"Notes and links\" -> page 3 /Fit",
};
const Lines kEntriesMade = {
    "  \"Introduction\" -> page 1 /XYZ 0 792 1",
    "  \"Getting started\" -> page 2 /XYZ 0 792 1",
    "    \"Installing the plug-ins\" -> page 2 /XYZ 0 792 1",
    "  \"Notes and links\" -> page 3 /XYZ 0 792 1",
};

struct OutlineFailingCase {
  const char* name;
  const char* operation;  // failing at the given call: "Table.Operation=N"
  std::size_t kept;       // entries made before the failing one, which stay
  const char* refused;    // the removal failing too, or null
  const char* left;       // then the entry the host kept, without a target
};

// IsBookmarkValid's first call checks the outline's root; each entry is
// checked once it is in the outline, then gets its action. A removal the
// host refuses is dropped: the first error is the one reported.
constexpr OutlineFailingCase kOutlineCases[] = {
    {"the first entry's action", "PDModel.SetBookmarkAction=1", 0, nullptr, nullptr},
    {"a child entry's action", "PDModel.SetBookmarkAction=3", 2, nullptr, nullptr},
    {"checking the first entry", "PDModel.IsBookmarkValid=2", 0, nullptr, nullptr},
    {"checking the last entry", "PDModel.IsBookmarkValid=5", 3, nullptr, nullptr},
    {"the first entry's action, its removal refused", "PDModel.SetBookmarkAction=1", 0,
     "PDModel.DestroyBookmark=1", "  \"Introduction\""},
};

// The outline `dump outline --dests` printed after the line starting with
// `marker`.
Lines OutlineAfter(const std::string& out, const std::string& marker) {
  return OutputBlock(After(out, marker), "outline:");
}

Lines Outline(const OutlineFailingCase& c, bool again) {
  Lines outline{"outline:"};
  outline.insert(outline.end(), kSampleOwnEntries.begin(), kSampleOwnEntries.end());
  outline.insert(outline.end(), kEntriesMade.begin(), kEntriesMade.begin() + static_cast<std::ptrdiff_t>(c.kept));
  if (c.left != nullptr) outline.push_back(c.left);
  if (again) outline.insert(outline.end(), kEntriesMade.begin(), kEntriesMade.end());
  return outline;
}

// A host error once a new outline entry is in the outline (the entry checked,
// or its action set) takes that entry out again: no entry is left without a
// target, the entries before it and the document's own stay as they were, in
// the document and in a saved copy, and the next command adds its entries
// after them. When the host refuses that removal as well, the first error is
// still the one reported, once, and the entry it kept stays.
TEST_F(TextCommandHostErrorsTest, AFailedOutlineEntryIsTakenOutAndTheRestStays) {
  for (const OutlineFailingCase& c : kOutlineCases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    const std::string saved = SettingsFolder() + "/failed.pdf";
    const SessionRun run = RunSession("open \"" + sample_ + "\"\nselect-text 1 60 668 300 600\n" +
                                      "host fail " + c.operation + "\n" +
                                      (c.refused != nullptr ? "host fail " + std::string(c.refused) + "\n" : "") +
                                      "menu Extensions/Ombra/Tabsmith\n" +
                                      "dump outline --dests\nsave \"" + saved + "\"\n" +
                                      "select-text 1 60 668 300 600\nmenu Extensions/Ombra/Tabsmith\n"
                                      "echo again\ndump outline --dests\n"
                                      "close\nopen \"" + saved + "\"\necho saved\ndump outline --dests\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ShownLines().size(), 1u) << "one failure, then the command works: "
                                       << testing::PrintToString(ShownLines());
    EXPECT_EQ(OutlineAfter(run.out, "> menu"), Outline(c, false));
    EXPECT_EQ(OutlineAfter(run.out, "> echo again"), Outline(c, true));
    EXPECT_EQ(OutlineAfter(run.out, "> echo saved"), Outline(c, false));
  }
}

}  // namespace
}  // namespace ombra::test
