/*
 * Turns text selections into one flag per word of a page and back. SetWordFlags and ClearWordFlags
 * write 1 or 0 over each selection range, clamped to the n words. CountFlagRuns then sizes the
 * range buffer, and BuildWordRanges fills it with one range per run of set flags. Both scans read
 * flags n and n + 1, so the array needs WordFlagCount(n) entries.
 */
#include "rect_text_pick/word_flags.h"

#include <algorithm>

namespace ombra::lassora {

namespace {

void MarkSelectionRanges(TextSelection selection, Int16* flags, Int32 n, Int16 value) {
  const Int32 count = PDModel::GetTextSelectionRangeCount(selection);
  for (Int32 i = count - 1; i >= 0; --i) {
    TextRange range{};
    PDModel::GetTextSelectionRange(selection, i, &range);
    MarkWordRange(range, flags, n, value);
  }
}

}  // namespace

void MarkWordRange(const TextRange& range, Int16* flags, Int32 n, Int16 value) {
  // Both bounds are checked: a range from another page or a damaged
  // selection may start below 0 as well as end beyond n.
  const Int32 first = std::max<Int32>(range.first, 0);
  const Int32 end = std::min<Int32>(range.end, n);
  for (Int32 i = first; i < end; ++i) flags[i] = value;
}

void SetWordFlags(TextSelection selection, Int16* flags, Int32 n) {
  MarkSelectionRanges(selection, flags, n, 1);
}

void ClearWordFlags(TextSelection selection, Int16* flags, Int32 n) {
  MarkSelectionRanges(selection, flags, n, 0);
}

Int32 CountFlagRuns(const Int16* flags, Int32 n) {
  Int32 runs = 0;
  bool inRun = false;
  // With n = 3 and flags 1, 0, 1 followed by 0, 0 this counts 2 runs.
  for (Int32 i = 0; i < n + 2; ++i) {
    const bool set = flags[i] != 0;
    if (set && !inRun) ++runs;
    inRun = set;
  }
  return runs;
}

Int32 BuildWordRanges(TextRange* ranges, const Int16* flags, Int32 n, Int32 runs) {
  Int32 count = 0;
  bool inRun = false;
  Int32 first = 0;
  // A run closes at its first clear flag, e.g. flags 0, 1, 1, 0 with n = 3 give the range {1, 3}.
  for (Int32 i = 0; i <= n + 1 && count < runs; ++i) {
    const bool set = flags[i] != 0;
    if (set && !inRun) {
      first = i;
    } else if (!set && inRun) {
      ranges[count] = TextRange{first, std::min(i, n), 0, 0};
      ++count;
    }
    inRun = set;
  }
  return count;
}

}  // namespace ombra::lassora
