// Where words lie: a word's rectangle from its quad, the union of the
// rectangles of an entry or line, whether the next word starts a new line
// or is indented, and the reading direction of a selection.
//
// Every routine works on the word list of one page that the caller acquired
// (PDModel.AcquireWordList); i is the index of the current word and e the
// end (exclusive) of the current text range. The look-ahead routines never
// read past the current range: at its last word they answer true without
// reading. A word index past the page's list (a range the host accepted but
// the page does not hold) counts as the end of the range too.
#pragma once

#include "frame/host/host_api.h"

namespace ombra::scan {

// The reading direction of the current selection in degrees: 0, 90, 180 or
// 270. 0 when the library loads; each scan sets it by the vote before it
// reads a word.
extern Int16 gTextDirection;

// The seed of every union: {10000.0, 0, 0, 10000.0}, which the first
// rectangle taken in replaces.
inline constexpr FixedRect kUnionSeed{10000 * kFixedOne, 0, 0, 10000 * kFixedOne};

// Values 1, 4, 3 and 8 of the quad (counted from 1) as left, top, right and
// bottom: for upright text the word's edges.
FixedRect QuadToRect(const Quad& quad);

// The rectangle of the word's first quad; false (rect untouched) when the
// host gives no quad.
bool WordRect(Word word, FixedRect* rect);

// Grows the union in place by both edges of the rectangle in each
// direction, so the union comes out normalised even when rect is not.
void UnionRect(FixedRect* unionRect, const FixedRect& rect);

// Grows the union by the word's rectangle; a word without a quad leaves it
// as it is.
void GrowByWord(FixedRect* unionRect, Word word);

// Whether the next word (rectangle `next`) starts at least one character
// width further along the line than the union. characters: the next word's
// character count; 0 means no indentation test (false).
bool IsIndented(const FixedRect& unionRect, const FixedRect& next, Int32 characters);

// Whether word i + 1 starts a new line relative to the union. At the end of
// the range: true, *indented unwritten. A next word without a quad: false,
// *indented = 0. On a new line *indented tells whether the next word is
// indented (only when characters is not 0: the test then uses the next
// word's own character count); otherwise *indented = 0.
bool IsNextWordOnNewLine(WordFinder finder, const FixedRect& unionRect, Int32 i, Int32 e,
                         Int32 characters, Bool16* indented);

// The direction of the selection's text by a vote over pairs of
// consecutive selected words of each range: 0, 90, 180 or 270. wordCount is
// the length of the page's word list; indices outside it hold no word.
Int16 VoteTextDirection(WordFinder finder, TextSelection selection, Int32 wordCount);

// The part of a range that indexes the page's list of wordCount words.
TextRange ClampRange(const TextRange& range, Int32 wordCount);

// The word after i within the range [.., e), or null at the range's last
// word and past the page's list.
Word NextWordInRange(WordFinder finder, Int32 i, Int32 e);

}  // namespace ombra::scan
