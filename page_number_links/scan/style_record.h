// The style key of a word: font size, three font metrics, the integer
// leading edge along the reading direction and the font name. Two words
// have the same style when all of these are equal; the id takes no part.
// Because the leading edge is part of the key, the same font at another
// indentation is another style.
#pragma once

#include "frame/host/host_api.h"

namespace ombra::scan {

inline constexpr int kFontNameSize = 64;

struct StyleRecord {
  Fixed size;           // PDModel.GetStyleFontSize
  Int16 metric1;        // font metrics at byte offset 34 (ascent)
  Int16 metric2;        // offset 32 (cap height)
  Int16 metric3;        // offset 30 (x height)
  Int16 id;             // numbered by the outline plug-in's style table
  Int32 coordinate;     // upper 16 bits of the leading edge, without sign
  char fontName[kFontNameSize];
};
static_assert(sizeof(StyleRecord) == 80);

// The style of a word as UpdateStyleRecord records it (id 0).
StyleRecord StyleOfWord(WordFinder finder, Word word);

// True when the two records hold the same style (the id is not compared).
bool SameStyle(const StyleRecord& a, const StyleRecord& b);

// Records the word's style into *record (its id stays) and answers true
// when it differed; answers false and leaves the record when it is the same.
bool UpdateStyleRecord(WordFinder finder, Word word, StyleRecord* record);

// Whether word i + 1 has another style than *record, which stays unchanged.
// True at the range's last word (and past the page's list).
bool NextWordStyleChanged(WordFinder finder, Int32 i, Int32 e, const StyleRecord& record);

}  // namespace ombra::scan
