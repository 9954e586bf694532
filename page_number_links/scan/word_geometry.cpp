/*
 * Derives word rectangles from quads, grows unions of lines or entries, and decides new lines and
 * indentation by the shared gTextDirection. VoteTextDirection sets that direction from pairs of
 * consecutive selected words. Comparisons against sums are made in 64 bits so that Fixed
 * coordinates cannot wrap.
 */
#include "page_number_links/scan/word_geometry.h"

#include <algorithm>
#include <cstdint>

namespace ombra::scan {

Int16 gTextDirection = 0;

namespace {

// The divisor that turns a union's height into a quarter of it, the tolerance for a new line.
constexpr Fixed kFour = 4 * kFixedOne;

using Wide = std::int64_t;

// One vote per pair of consecutive words: where the second lies from the
// first.
Int16 VoteOfPair(const FixedRect& prev, const FixedRect& r) {
  // A shared top or bottom edge means the same row. A word further right votes 0; a word further
  // left votes 180, or 270 when its top lies below the previous bottom.
  if (r.top == prev.top || r.bottom == prev.bottom) {  // the same row
    if (r.left > prev.right) return 0;
    if (r.right < prev.left) return r.top < prev.bottom ? 270 : 180;
    return 0;
  }
  // A shared left or right edge means the same column; the later test wins, so a word that passes
  // both tests votes 270.
  if (r.left == prev.left || r.right == prev.right) {  // the same column
    Int16 vote = 0;
    if (r.bottom > prev.top) vote = 90;
    if (r.top < prev.bottom) vote = 270;
    return vote;
  }
  return 0;
}

}  // namespace

FixedRect QuadToRect(const Quad& quad) {
  return FixedRect{quad.value[0], quad.value[3], quad.value[2], quad.value[7]};
}

bool WordRect(Word word, FixedRect* rect) {
  Quad quad{};
  if (!PDModel::GetWordQuad(word, 0, &quad)) return false;
  *rect = QuadToRect(quad);
  return true;
}

void UnionRect(FixedRect* u, const FixedRect& r) {
  // Taking both edges of r in each min and max normalises a flipped rectangle. For coordinates
  // between 0 and 10000.0, the first word replaces every value of kUnionSeed.
  u->left = std::min({u->left, r.left, r.right});
  u->top = std::max({u->top, r.top, r.bottom});
  u->right = std::max({u->right, r.right, r.left});
  u->bottom = std::min({u->bottom, r.bottom, r.top});
}

void GrowByWord(FixedRect* unionRect, Word word) {
  FixedRect r{};
  if (WordRect(word, &r)) UnionRect(unionRect, r);
}

bool IsIndented(const FixedRect& u, const FixedRect& r, Int32 characters) {
  if (characters == 0) return false;
  const Fixed count = static_cast<Fixed>(std::clamp<Wide>(Wide{characters} * kFixedOne, INT32_MIN, INT32_MAX));
  switch (gTextDirection) {
    case 0: {
      // c is the word's average character width. For example, a word 30.0 wide with 3 characters
      // gives 10.0, so it is indented when its left edge lies at least 10.0 past the union's left
      // edge.
      const Fixed c = AcroSupport::DivideFixed(r.right - r.left, count);
      return Wide{r.left} >= Wide{u.left} + c;
    }
    case 90: {
      const Fixed c = AcroSupport::DivideFixed(r.top - r.bottom, count);
      return Wide{r.bottom} >= Wide{u.bottom} + c;
    }
    case 180: {
      const Fixed c = AcroSupport::DivideFixed(r.right - r.left, count);
      return Wide{r.right} <= Wide{u.left} + c;
    }
    case 270: {
      const Fixed c = AcroSupport::DivideFixed(r.top - r.bottom, count);
      return Wide{r.bottom} <= Wide{u.bottom} + c;
    }
    default: return false;
  }
}

Word NextWordInRange(WordFinder finder, Int32 i, Int32 e) {
  // i >= e - 1 means i is the range's last word; the 64-bit subtraction cannot overflow when e is
  // INT32_MIN.
  if (Wide{i} >= Wide{e} - 1) return nullptr;
  return PDModel::GetWordAt(finder, i + 1);
}

bool IsNextWordOnNewLine(WordFinder finder, const FixedRect& u, Int32 i, Int32 e,
                         Int32 characters, Bool16* indented) {
  Word next = NextWordInRange(finder, i, e);
  if (next == nullptr) return true;
  FixedRect r{};
  if (!WordRect(next, &r)) {
    *indented = 0;
    return false;
  }
  bool newLine = false;
  switch (gTextDirection) {
    case 0:
    case 180: {
      // For horizontal text, g is a quarter of the union's height. For example, a union from 700.0
      // to 712.0 gives g = 3.0, so a next word whose top lies under 703.0 starts a new line.
      const Fixed g = AcroSupport::DivideFixed(u.top - u.bottom, kFour);
      newLine = Wide{r.top} < Wide{u.bottom} + g || Wide{r.bottom} > Wide{u.top} - g;
      break;
    }
    case 90:
    case 270: {
      const Fixed g = AcroSupport::DivideFixed(u.left - u.right, kFour);
      newLine = Wide{r.left} < Wide{u.left} - g || Wide{r.right} > Wide{u.right} + g;
      break;
    }
    default: break;
  }
  // The character width comes from the word being tested, not from the
  // word the caller read last.
  const Int32 nextCharacters = characters != 0 ? PDModel::GetWordLength(next) : 0;
  *indented = newLine && IsIndented(u, r, nextCharacters) ? 1 : 0;
  return newLine;
}

TextRange ClampRange(const TextRange& range, Int32 wordCount) {
  // first lands in [0, wordCount] and end in [first, wordCount]. A reversed range or one outside
  // the list becomes empty, and a negative wordCount counts as 0.
  const Int32 first = std::clamp(range.first, 0, std::max(wordCount, 0));
  const Int32 end = std::clamp(range.end, first, std::max(wordCount, 0));
  return TextRange{first, end, 0, 0};
}

Int16 VoteTextDirection(WordFinder finder, TextSelection selection, Int32 wordCount) {
  // Four counters and the first vote decide as a list of every vote would,
  // without a buffer sized by a guess of how many pairs the ranges hold.
  Wide count0 = 0, count90 = 0, count180 = 0, count270 = 0;
  bool anyVote = false;
  Int16 firstVote = 0;
  FixedRect r{};
  const Int32 ranges = PDModel::GetTextSelectionRangeCount(selection);
  for (Int32 k = 0; k < ranges; ++k) {
    TextRange asked{};
    PDModel::GetTextSelectionRange(selection, k, &asked);
    const TextRange range = ClampRange(asked, wordCount);
    bool first = true;
    FixedRect prev{};
    for (Int32 i = range.first; i < range.end; ++i) {
      Word word = PDModel::GetWordAt(finder, i);
      if (word == nullptr) continue;
      WordRect(word, &r);  // no quad: the previous rectangle stands
      if (first) {
        first = false;
        prev = r;
        continue;
      }
      const Int16 vote = VoteOfPair(prev, r);
      if (!anyVote) {
        anyVote = true;
        firstVote = vote;
      }
      switch (vote) {
        case 90: ++count90; break;
        case 180: ++count180; break;
        case 270: ++count270; break;
        default: ++count0; break;
      }
      prev = r;
    }
  }
  // Within each pair of directions a tie goes to 270 or 180. When the two winners tie, the first
  // vote decides, or 0 when no pair voted. For example, counts 0:3, 180:1, 90:0 and 270:3 tie at
  // 3, so the first vote decides.
  const Int16 vertical = count90 > count270 ? 90 : 270;
  const Wide verticalCount = count90 > count270 ? count90 : count270;
  const Int16 horizontal = count0 > count180 ? 0 : 180;
  const Wide horizontalCount = count0 > count180 ? count0 : count180;
  if (verticalCount == horizontalCount) return anyVote ? firstVote : 0;
  return verticalCount > horizontalCount ? vertical : horizontal;
}

}  // namespace ombra::scan
