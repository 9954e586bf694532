/*
 * Builds a word's style key from its first character's style, its font and its first quad, and
 * compares two keys to find where a run of one style ends. The look-ahead compares against a copy,
 * so the caller's record stays as it was.
 */
#include "page_number_links/scan/style_record.h"

#include <cstring>

#include "page_number_links/scan/word_geometry.h"

namespace ombra::scan {

namespace {

// The edge a line of the current direction starts at.
Fixed LeadingEdge(const FixedRect& r) {
  // Picks the edge where a line starts; rotated text starts at its bottom, right or top edge.
  switch (gTextDirection) {
    case 90: return r.bottom;
    case 180: return r.right;
    case 270: return r.top;
    default: return r.left;
  }
}

}  // namespace

StyleRecord StyleOfWord(WordFinder finder, Word word) {
  StyleRecord record{};
  Style style = PDModel::GetWordCharStyle(finder, word, 0);
  record.size = PDModel::GetStyleFontSize(style);
  Font font = PDModel::GetStyleFont(style);
  // Zeroed first, because WordRect leaves the rectangle untouched when the word has no quad.
  FixedRect r{};  // a word without a quad starts at 0
  WordRect(word, &r);
  PDModel::GetFontName(font, record.fontName, kFontNameSize);
  // Terminated by hand in case the host filled all 64 bytes.
  record.fontName[kFontNameSize - 1] = '\0';
  FontMetrics metrics{};
  PDModel::GetFontMetrics(font, &metrics, sizeof metrics);
  record.metric1 = metrics.ascent;
  record.metric2 = metrics.capHeight;
  record.metric3 = metrics.xHeight;
  // The shift keeps the integer part of the 16.16 value. Because it goes through UInt32, an edge
  // of -1.5 (0xFFFE8000) becomes 65534, not -2.
  record.coordinate = static_cast<Int32>(static_cast<UInt32>(LeadingEdge(r)) >> 16);
  return record;
}

bool SameStyle(const StyleRecord& a, const StyleRecord& b) {
  return a.size == b.size && a.metric1 == b.metric1 && a.metric2 == b.metric2 &&
         a.metric3 == b.metric3 && a.coordinate == b.coordinate &&
         std::strncmp(a.fontName, b.fontName, kFontNameSize) == 0;
}

bool UpdateStyleRecord(WordFinder finder, Word word, StyleRecord* record) {
  StyleRecord seen = StyleOfWord(finder, word);
  if (SameStyle(*record, seen)) return false;
  // The caller's id survives the overwrite because the id is not part of the key.
  seen.id = record->id;
  *record = seen;
  return true;
}

bool NextWordStyleChanged(WordFinder finder, Int32 i, Int32 e, const StyleRecord& record) {
  Word next = NextWordInRange(finder, i, e);
  if (next == nullptr) return true;
  StyleRecord copy = record;
  return UpdateStyleRecord(finder, next, &copy);
}

}  // namespace ombra::scan
