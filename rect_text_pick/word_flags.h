// Word flags of the rectangle text tool: one signed 16-bit flag per word of
// a page (1: the word belongs to the result), followed by kWordFlagPadding
// flags that stay 0 so that every run of set flags ends inside the array.
// An array for n words therefore holds WordFlagCount(n) flags.
#pragma once

#include "frame/host/host_api.h"

namespace ombra::lassora {

inline constexpr Int32 kWordFlagPadding = 4;

constexpr Int32 WordFlagCount(Int32 n) { return n + kWordFlagPadding; }

// Sets every flag of [range.first, range.end) to `value`. Only indices 0 to
// n - 1 are ever written: the part of a range before 0 or at or beyond n is
// ignored.
void MarkWordRange(const TextRange& range, Int16* flags, Int32 n, Int16 value);

// Set to 1, or to 0, the flag of every word covered by the ranges of a text
// selection, taking its ranges from the last to the first.
void SetWordFlags(TextSelection selection, Int16* flags, Int32 n);
void ClearWordFlags(TextSelection selection, Int16* flags, Int32 n);

// The number of runs of set flags among the first n + 2 flags.
Int32 CountFlagRuns(const Int16* flags, Int32 n);

// Writes one range per run of set flags, first word and end word (never
// beyond n), the two further values 0, into `ranges`, which holds room for
// `runs` ranges; writes no more than that. Answers the number written.
Int32 BuildWordRanges(TextRange* ranges, const Int16* flags, Int32 n, Int32 runs);

}  // namespace ombra::lassora
