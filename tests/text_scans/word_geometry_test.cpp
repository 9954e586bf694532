// Where words lie, on words the small in-memory host places: the new-line
// and indentation tests and the direction vote.
#include <gtest/gtest.h>

#include <vector>

#include "page_number_links/scan/page_numbers.h"
#include "page_number_links/scan/word_geometry.h"
#include "tests/tools/fake_host.h"

namespace ombra {
namespace {

using test::FakeHost;

// Points become 16.16 fixed values, for example 72 becomes 72 × 65536 = 4718592; the cast drops
// any fraction of the last unit.
constexpr Fixed FixedOf(double v) { return static_cast<Fixed>(v * 65536); }

// A word box given as PDF does: left, bottom, right, top (points).
FakeHost::PlacedWord At(double left, double bottom, double right, double top, Int32 length = 1) {
  // The arguments come in PDF order (left, bottom, right, top), but FixedRect is built as left,
  // top, right, bottom, so top and bottom swap places here.
  return FakeHost::PlacedWord{FixedRect{FixedOf(left), FixedOf(top), FixedOf(right), FixedOf(bottom)}, length};
}

// This is a fixed non-null value cast to WordFinder; no test here dereferences it.
WordFinder Finder() { return reinterpret_cast<WordFinder>(0x5000); }

class WordGeometryTest : public ::testing::Test {
 protected:
  // gTextDirection is global scan state that IsIndented reads. It is reset on both sides of each
  // test so that a direction set by one case cannot leak into another.
  void SetUp() override { scan::gTextDirection = 0; }
  void TearDown() override { scan::gTextDirection = 0; }
  FakeHost host;
};

TEST_F(WordGeometryTest, NewLineAndIndentationUseTheNextWordsOwnWidth) {
  // Word 0 opens a line at x 72, 40 wide; the next word lies on the line
  // below, 12 points further in, 20 points wide.
  struct Case {
    const char* name;
    // The next word is 20 points wide, so 2 characters make one character 10 points and 1
    // character makes it 20. The 12-point step in is then indented only in the first case,
    // whatever count the caller passes.
    Int32 nextLength;   // the next word's character count
    Int32 characters;   // what the caller passes
    Bool16 indented;
  } cases[] = {
      {"two characters of 10: 12 points is indented", 2, 1, 1},
      {"one character of 20: 12 points is not", 1, 5, 0},
      {"0 means no indentation test", 2, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host.placedWords = {At(72, 700, 112, 712, 4), At(84, 686, 104, 698, c.nextLength)};
    const FixedRect u = scan::QuadToRect(Quad{{FixedOf(72), FixedOf(712), FixedOf(112), FixedOf(712), FixedOf(72),
                                                FixedOf(700), FixedOf(112), FixedOf(700)}});
    // Seeding 7 shows whether IsNextWordOnNewLine writes the flag at all.
    Bool16 indented = 7;
    EXPECT_TRUE(scan::IsNextWordOnNewLine(Finder(), u, 0, 2, c.characters, &indented));
    EXPECT_EQ(indented, c.indented);
  }
}

TEST_F(WordGeometryTest, TheNextWordOnTheSameLineIsNoNewLine) {
  // The third word lies far below, but only word 1, on the same line, is the next word. So there
  // is no new line, and the flag is written as 0.
  host.placedWords = {At(72, 700, 112, 712), At(115, 700, 140, 712), At(72, 600, 90, 612)};
  FixedRect u{FixedOf(72), FixedOf(712), FixedOf(112), FixedOf(700)};
  Bool16 indented = 7;
  EXPECT_FALSE(scan::IsNextWordOnNewLine(Finder(), u, 0, 3, 3, &indented));
  EXPECT_EQ(indented, 0);
}

TEST_F(WordGeometryTest, AtTheEndOfARangeOrOfThePageTheNextWordIsOnANewLine) {
  host.placedWords = {At(72, 700, 112, 712), At(115, 700, 140, 712)};
  const FixedRect u{FixedOf(72), FixedOf(712), FixedOf(112), FixedOf(700)};
  struct Case {
    const char* name;
    Int32 i, e;
  } cases[] = {
      {"the range's last word", 0, 1},
      {"the page's last word, range reaching past it", 1, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bool16 indented = 7;
    EXPECT_TRUE(scan::IsNextWordOnNewLine(Finder(), u, c.i, c.e, 3, &indented));
    // At the end of a range or of the page, the function answers true without touching indented.
    EXPECT_EQ(indented, 7) << "not written";
    Int32 value = 99, length = 5;
    char text[scan::kWordTextSize] = "before";
    EXPECT_TRUE(scan::PeekPageNumber(Finder(), c.i, c.e, &value, &length, text));
    // PeekPageNumber still returns true here, but it only zeroes value and leaves length and text
    // as they were.
    EXPECT_EQ(value, 0) << "nothing of the current word passes for the next";
    EXPECT_EQ(length, 5);
    EXPECT_STREQ(text, "before");
  }
}

TEST_F(WordGeometryTest, DirectionVote) {
  struct Case {
    const char* name;
    std::vector<FakeHost::PlacedWord> words;
    std::vector<TextRange> ranges;
    Int16 direction;
  } cases[] = {
      {"two words side by side", {At(72, 700, 100, 712), At(104, 700, 130, 712)}, {{0, 2, 0, 0}}, 0},
      {"a single word", {At(72, 700, 100, 712)}, {{0, 1, 0, 0}}, 0},
      {"a column, each word above the last",
       {At(72, 600, 80, 640), At(72, 650, 80, 690), At(72, 700, 80, 730)}, {{0, 3, 0, 0}}, 90},
      {"a column, each word below the last",
       {At(72, 700, 80, 730), At(72, 650, 80, 690), At(72, 600, 80, 640)}, {{0, 3, 0, 0}}, 270},
      {"a row read right to left", {At(200, 700, 230, 712), At(150, 700, 190, 712)}, {{0, 2, 0, 0}}, 180},
      {"a tie: the first vote decides",
       {At(72, 600, 80, 640), At(72, 650, 80, 690), At(90, 650, 100, 690)}, {{0, 3, 0, 0}}, 90},
      {"pairs never span two ranges",
       {At(72, 600, 80, 640), At(72, 650, 80, 690)}, {{0, 1, 0, 0}, {1, 2, 0, 0}}, 0},
      {"overlapping and repeated ranges",
       {At(72, 700, 100, 712), At(104, 700, 130, 712), At(134, 700, 160, 712)},
       {{0, 3, 0, 0}, {0, 3, 0, 0}, {1, 3, 0, 0}, {2, 3, 0, 0}}, 0},
      {"ranges far past the page's words",
       {At(72, 600, 80, 640), At(72, 650, 80, 690)}, {{-5, 2, 0, 0}, {0, 2000000000, 0, 0}}, 90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host.placedWords = c.words;
    TextSelection selection = host.AddTextSelection(c.ranges);
    EXPECT_EQ(scan::VoteTextDirection(Finder(), selection, static_cast<Int32>(c.words.size())), c.direction);
  }
}

TEST_F(WordGeometryTest, IndentationByDirection) {
  // The next word is 20 long with 2 characters: one character is 10.
  struct Case {
    const char* name;
    Int16 direction;
    FixedRect next;
    bool indented;
  } cases[] = {
      {"0: starts 10 further right", 0, {FixedOf(82), FixedOf(0), FixedOf(102), FixedOf(-10)}, true},
      {"0: starts 9 further right", 0, {FixedOf(81), FixedOf(0), FixedOf(101), FixedOf(-10)}, false},
      {"90: starts 10 further up", 90, {FixedOf(0), FixedOf(30), FixedOf(5), FixedOf(10)}, true},
      {"90: starts 9 further up", 90, {FixedOf(0), FixedOf(29), FixedOf(5), FixedOf(9)}, false},
      {"an unknown direction", 45, {FixedOf(500), FixedOf(500), FixedOf(520), FixedOf(480)}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    scan::gTextDirection = c.direction;
    const FixedRect u{FixedOf(72), FixedOf(20), FixedOf(90), FixedOf(0)};
    EXPECT_EQ(scan::IsIndented(u, c.next, 2), c.indented);
  }
}

}  // namespace
}  // namespace ombra
