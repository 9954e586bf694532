/*
 * Hands each selected word of one page to a word step. Before that it sets the shared reading
 * direction and starts progress with the clamped count of selected words. A step answering false
 * also skips every later range.
 */
#include "page_number_links/scan/selected_words.h"

#include <algorithm>
#include <cstdint>

#include "frame/scope/held_words.h"
#include "page_number_links/scan/scan_progress.h"
#include "page_number_links/scan/string_alert.h"
#include "page_number_links/scan/word_geometry.h"

namespace ombra::scan {

namespace {

// Sums the clamped ranges in 64 bits, so two ranges of 2000000000 words give INT32_MAX instead of
// wrapping.
Int32 SelectedWordCount(TextSelection selection, Int32 ranges, Int32 wordCount) {
  std::int64_t total = 0;
  for (Int32 k = 0; k < ranges; ++k) {
    TextRange range{};
    PDModel::GetTextSelectionRange(selection, k, &range);
    const TextRange r = ClampRange(range, wordCount);
    total += r.end - r.first;
  }
  return static_cast<Int32>(std::min<std::int64_t>(total, INT32_MAX));
}

}  // namespace

ScanEnd ScanSelectedWords(WordFinder finder, TextSelection selection, const WordStep& step) {
  const Int32 page = PDModel::GetTextSelectionPage(selection);
  const Int32 ranges = PDModel::GetTextSelectionRangeCount(selection);
  const frame::HeldWordList list(finder, page);
  const Int32 wordCount = list.Count();
  if (wordCount <= 0) {
    ShowStringAlert(kNoWordsMessage);
    return ScanEnd::kNoWords;
  }
  // Set before any step runs, because the geometry and style routines the steps call read
  // gTextDirection.
  gTextDirection = VoteTextDirection(finder, selection, wordCount);
  ScanProgress progress;
  progress.Begin(SelectedWordCount(selection, ranges, wordCount));

  ScanEnd end = ScanEnd::kFinished;
  for (Int32 k = 0; k < ranges && end == ScanEnd::kFinished; ++k) {
    TextRange asked{};
    PDModel::GetTextSelectionRange(selection, k, &asked);
    const TextRange range = ClampRange(asked, wordCount);
    for (Int32 i = range.first; i < range.end; ++i) {
      Word word = PDModel::GetWordAt(finder, i);
      // A word the finder does not give gets no progress step, so the monitor can stop short of
      // its total.
      if (word == nullptr) continue;
      progress.Step();
      if (!step(word, i, range.end)) {
        end = ScanEnd::kStopped;
        break;
      }
    }
  }
  progress.End();
  return end;
}

}  // namespace ombra::scan
