/*
 * Keeps the style table in one host memory block that grows by kStyleTableStep records. A pre-pass
 * over the selection fills it with the style of each line's first word. AddLineStyle filters out
 * duplicates through LevelOfStyle, so an entry's id is both its position and the level the scans
 * read back.
 */
#include "outline_entries/style_levels.h"

#include "frame/scope/held_words.h"
#include "page_number_links/scan/word_geometry.h"

namespace ombra::tabsmith {

using scan::StyleRecord;

StyleTable::StyleTable() : block_(sizeof(StyleRecord) * kStyleTableStep) {
  if (Made()) capacity_ = kStyleTableStep;
}

void StyleTable::Append(const StyleRecord& record) {
  // The block grows while one slot is still free: with 20 slots, the 20th style grows the block to
  // 40 before it is stored. A failed Resize leaves both count and capacity as they were.
  if (count_ + 1 >= capacity_) {
    const Int32 capacity = capacity_ + kStyleTableStep;
    if (!block_.Resize(sizeof(StyleRecord) * static_cast<std::size_t>(capacity))) return;
    capacity_ = capacity;
  }
  StyleRecord& entry = Entries()[count_];
  entry = record;
  count_ += 1;
  // The id is set after the copy, so the id the caller's record carried is never kept.
  entry.id = static_cast<Int16>(count_);
}

void AddLineStyle(StyleTable* table, const StyleRecord& record) {
  if (LevelOfStyle(*table, record) == 0) table->Append(record);
}

Int16 LevelOfStyle(const StyleTable& table, const StyleRecord& record) {
  for (Int32 k = 0; k < table.Count(); ++k) {
    if (scan::SameStyle(table.At(k), record)) return table.At(k).id;
  }
  return 0;
}

void CollectLineStyles(StyleTable* table, WordFinder finder, TextSelection selection) {
  const Int32 page = PDModel::GetTextSelectionPage(selection);
  const frame::HeldWordList list(finder, page);
  const Int32 wordCount = list.Count();
  if (wordCount > 0) {
    scan::gTextDirection = scan::VoteTextDirection(finder, selection, wordCount);
    bool lineStart = true;
    // lineStart and the union are declared outside the range loop, so both carry on from one range
    // into the next.
    FixedRect unionRect = scan::kUnionSeed;
    const Int32 ranges = PDModel::GetTextSelectionRangeCount(selection);
    for (Int32 k = 0; k < ranges; ++k) {
      TextRange asked{};
      PDModel::GetTextSelectionRange(selection, k, &asked);
      const TextRange range = scan::ClampRange(asked, wordCount);
      for (Int32 i = range.first; i < range.end; ++i) {
        Word word = PDModel::GetWordAt(finder, i);
        if (word == nullptr) continue;
        FixedRect r{};
        const bool hasRect = scan::WordRect(word, &r);
        if (lineStart) {
          lineStart = false;
          // A first word without a rectangle keeps the previous union (the seed at the very
          // start), but its style is still recorded.
          if (hasRect) unionRect = r;
          AddLineStyle(table, scan::StyleOfWord(finder, word));
        } else if (hasRect) {
          scan::UnionRect(&unionRect, r);
        }
        // Only the new-line answer counts here, not the indentation.
        Bool16 indented = 0;
        // With length 0 and the indentation answer ignored, only a line break, measured against
        // the union of the line so far, marks the next word as a line start.
        if (scan::IsNextWordOnNewLine(finder, unionRect, i, range.end, 0, &indented)) lineStart = true;
      }
    }
  }
}

}  // namespace ombra::tabsmith
