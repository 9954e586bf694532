// Text selections: from a page rectangle (box centres), from ranges (the
// viewer takes over the caller's block), reading them back and their text
// run by run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/viewer_view/view_test_fixture.h"
#include "viewer/core/host_error.h"
#include "viewer/core/host_memory.h"
#include "viewer/view/text_selections.h"

namespace ombra::test {
namespace {

namespace PD = viewer::impl::PDModel;
namespace AS = viewer::impl::AcroSupport;
using viewer::HostError;

// Reads the count and each range in turn; only `first` and `end` are kept, so comparisons see word
// indices alone.
std::vector<std::pair<Int32, Int32>> Ranges(TextSelection s) {
  std::vector<std::pair<Int32, Int32>> out;
  for (Int32 i = 0; i < PD::GetTextSelectionRangeCount(s); ++i) {
    TextRange r{};
    PD::GetTextSelectionRange(s, i, &r);
    out.emplace_back(r.first, r.end);
  }
  return out;
}

using RangeList = std::vector<std::pair<Int32, Int32>>;

// What one call of the enumeration procedure was given, minus the colour, which CollectRun checks
// instead.
struct TextRun {
  std::string text;
  Font font;
  Fixed size;
};
// Shared by CollectRun and the tests; SetUp resets both so no run or limit carries over between
// tests. A negative limit never stops the enumeration.
std::vector<TextRun> gRuns;
int gStopAfter = -1;

// Returns true to go on until gStopAfter runs are held: with gStopAfter 1 the first push makes the
// size 1, 1 < 1 is false, and the enumeration ends there.
Bool16 CollectRun(void* clientData, Font font, Fixed size, const Color* color, const char* text,
                  Int32 length) {
  EXPECT_EQ(clientData, &gRuns);
  EXPECT_EQ(color->space, kColorSpaceRGB);
  gRuns.push_back(TextRun{std::string(text, static_cast<std::size_t>(length)), font, size});
  return gStopAfter < 0 || static_cast<int>(gRuns.size()) < gStopAfter;
}

class TextSelectionTest : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    gRuns.clear();
    gStopAfter = -1;
  }

  // The ranges go in a block of host memory, 16 bytes a range, which NewTextSelection takes over,
  // so it is not freed here. `page` counts from 0.
  TextSelection FromRanges(Int32 page, const RangeList& ranges) {
    auto* block = static_cast<TextRange*>(AS::AllocMemory(16 * ranges.size()));
    for (std::size_t i = 0; i < ranges.size(); ++i) {
      block[i] = TextRange{ranges[i].first, ranges[i].second, 0, 0};
    }
    return PD::NewTextSelection(viewer::PageOf(model_, page), block, static_cast<Int32>(ranges.size()));
  }

  // Clears gRuns first, so a selection enumerated twice is joined only once.
  std::string Joined(TextSelection s) {
    gRuns.clear();
    PD::EnumTextSelectionText(s, MakeCallback(&CollectRun), &gRuns);
    std::string all;
    for (const TextRun& r : gRuns) all += r.text;
    return all;
  }
};

struct RectCase {
  const char* what;
  FixedRect rect;
  RangeList ranges;
};

// The words whose box centre lies inside the rectangle, in any corner order,
// one range per run of consecutive indices.
TEST_F(TextSelectionTest, FromARectangleTakesTheWordsWhoseCentreIsInside) {
  // Helvetica 12 on baseline 700 spans y 697.516 to 708.616, so a word's centre is at about y
  // 703.07; "Alpha" spans x 72 to 102.684, centre 87.34, which x 60 to 86 misses. In the first
  // case beta, gamma and epsilon have centres inside while Alpha and delta lie left of x 100, so
  // indices 1, 2 and 4 give [1,3) [4,5).
  const RectCase cases[] = {
      {"beta gamma and epsilon", {F(100), F(712), F(200), F(670)}, {{1, 3}, {4, 5}}},
      {"the same, corners swapped", {F(200), F(670), F(100), F(712)}, {{1, 3}, {4, 5}}},
      {"the first two lines", {F(60), F(720), F(400), F(670)}, {{0, 5}}},
      {"half of Alpha is not enough", {F(60), F(720), F(86), F(690)}, {}},
      {"nothing there", {F(300), F(300), F(310), F(290)}, {}},
      {"the whole page", {F(0), F(792), F(612), F(0)}, {{0, 8}}},
  };
  for (const RectCase& c : cases) {
    TextSelection s = PD::NewTextSelectionFromRect(model_, 0, &c.rect);
    EXPECT_EQ(Ranges(s), c.ranges) << c.what;
    EXPECT_EQ(PD::GetTextSelectionPage(s), 0);
    PD::DestroyTextSelection(s);
  }
  // Pages count from 0, so page 4 is past the fixture's four pages and is refused.
  const FixedRect any{F(0), F(792), F(612), F(0)};
  EXPECT_THROW(PD::NewTextSelectionFromRect(model_, 4, &any), HostError);
}

// NewTextSelection copies the ranges and frees the caller's block: the caller
// never frees it.
TEST_F(TextSelectionTest, FromRangesTakesOverTheBlock) {
  // An unchanged count proves the block allocated in FromRanges was freed inside NewTextSelection.
  const std::size_t before = viewer::OutstandingBlockCount();
  TextSelection s = FromRanges(1, {{0, 2}, {2, 3}});
  EXPECT_EQ(viewer::OutstandingBlockCount(), before) << "the block was freed by the viewer";
  EXPECT_EQ(Ranges(s), (RangeList{{0, 2}, {2, 3}}));
  EXPECT_EQ(PD::GetTextSelectionPage(s), 1);
  TextRange r{};
  // Index 2 is one past the two ranges; -1 is below them.
  EXPECT_THROW(PD::GetTextSelectionRange(s, 2, &r), HostError);
  EXPECT_THROW(PD::GetTextSelectionRange(s, -1, &r), HostError);
  PD::DestroyTextSelection(s);

  // Even a zero-sized block is taken over and freed, as the count after destroying shows.
  TextSelection empty = FromRanges(0, {});
  EXPECT_EQ(PD::GetTextSelectionRangeCount(empty), 0);
  PD::DestroyTextSelection(empty);
  EXPECT_EQ(viewer::OutstandingBlockCount(), before);

  // A block that AllocMemory did not hand out, or none at all, is refused rather than freed.
  TextRange onStack[1] = {{0, 1, 0, 0}};
  EXPECT_THROW(PD::NewTextSelection(viewer::PageOf(model_, 0), onStack, 1), HostError);
  EXPECT_THROW(PD::NewTextSelection(viewer::PageOf(model_, 0), nullptr, 1), HostError);
  EXPECT_THROW(PD::NewTextSelection(viewer::PageOf(model_, 0), nullptr, -1), HostError);
  // Destroying a null selection returns without throwing.
  PD::DestroyTextSelection(nullptr);
}

struct JoinCase {
  const char* what;
  RangeList ranges;
  std::string text;
};

// Run by run, each word followed by what follows it on the page (a space or
// a line end), nothing after the last selected word; indices beyond the
// page's words are passed over.
TEST_F(TextSelectionTest, EnumeratedRunsReadAsThePageDoes) {
  // "Alpha" keeps its trailing space while Zeta, the last selected word, loses its own; indices 8
  // to 39 and -3 to -1 name no word and are skipped.
  const JoinCase cases[] = {
      {"two lines", {{0, 5}}, "Alpha beta gamma\r\ndelta epsilon"},
      {"one word", {{1, 2}}, "beta"},
      {"two ranges", {{0, 1}, {4, 6}}, "Alpha epsilon\r\nZeta"},
      {"past the end", {{6, 40}}, "eta\r\nTheta"},
      {"before the start", {{-3, 1}}, "Alpha"},
      {"empty", {}, ""},
  };
  for (const JoinCase& c : cases) {
    TextSelection s = FromRanges(0, c.ranges);
    EXPECT_EQ(Joined(s), c.text) << c.what;
    PD::DestroyTextSelection(s);
  }
}

TEST_F(TextSelectionTest, RunsCarryTheWordsFontAndSizeAndStopOnFalse) {
  // Words 4 and 5 are epsilon (Helvetica 12) and Zeta (Times-Bold 14), one run each.
  TextSelection s = FromRanges(0, {{4, 6}});
  Joined(s);
  ASSERT_EQ(gRuns.size(), 2u);
  EXPECT_EQ(gRuns[0].text, "epsilon\r\n");
  EXPECT_EQ(gRuns[0].size, F(12));
  EXPECT_EQ(gRuns[1].text, "Zeta");
  EXPECT_EQ(gRuns[1].size, F(14));
  EXPECT_NE(gRuns[0].font, gRuns[1].font);

  gStopAfter = 1;
  Joined(s);
  EXPECT_EQ(gRuns.size(), 1u) << "the procedure's false ends the enumeration";
  // A null procedure is refused.
  EXPECT_THROW(PD::EnumTextSelectionText(s, 0, nullptr), HostError);
  PD::DestroyTextSelection(s);
  EXPECT_THROW(PD::GetTextSelectionPage(s), HostError) << "a destroyed selection is refused";
}

}  // namespace
}  // namespace ombra::test
