#include "outline_entries/style_levels.h"

#include <cstring>

#include "page_number_links/scan/word_geometry.h"

namespace ombra::tabsmith {

using scan::StyleRecord;

bool OpenStyleTable(StyleTable* table) {
  constexpr std::size_t kBytes = sizeof(StyleRecord) * kStyleTableStep;
  auto* entries = static_cast<StyleRecord*>(AcroSupport::AllocMemory(kBytes));
  if (entries == nullptr) return false;
  std::memset(entries, 0, kBytes);
  *table = StyleTable{kStyleTableStep, 0, entries};
  return true;
}

void CloseStyleTable(StyleTable* table) {
  if (table->entries != nullptr) AcroSupport::FreeMemory(table->entries);
  *table = StyleTable{};
}

void AddLineStyle(StyleTable* table, const StyleRecord& record) {
  if (LevelOfStyle(*table, record) != 0) return;
  if (table->count + 1 >= table->capacity) {
    const Int32 capacity = table->capacity + kStyleTableStep;
    void* grown = AcroSupport::ReallocMemory(table->entries, sizeof(StyleRecord) * static_cast<std::size_t>(capacity));
    if (grown == nullptr) return;
    table->entries = static_cast<StyleRecord*>(grown);
    table->capacity = capacity;
  }
  StyleRecord& entry = table->entries[table->count];
  entry = record;
  table->count += 1;
  entry.id = static_cast<Int16>(table->count);
}

Int16 LevelOfStyle(const StyleTable& table, const StyleRecord& record) {
  for (Int32 k = 0; k < table.count; ++k) {
    if (scan::SameStyle(table.entries[k], record)) return table.entries[k].id;
  }
  return 0;
}

void CollectLineStyles(StyleTable* table, WordFinder finder, TextSelection selection) {
  const Int32 page = PDModel::GetTextSelectionPage(selection);
  Word* words = nullptr;
  Word* sorted = nullptr;
  Int32 wordCount = 0;
  PDModel::AcquireWordList(finder, page, &words, nullptr, &sorted, &wordCount);
  if (wordCount > 0) {
    scan::gTextDirection = scan::VoteTextDirection(finder, selection, wordCount);
    bool lineStart = true;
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
          if (hasRect) unionRect = r;
          AddLineStyle(table, scan::StyleOfWord(finder, word));
        } else if (hasRect) {
          scan::UnionRect(&unionRect, r);
        }
        // Only the new-line answer counts here, not the indentation.
        Bool16 indented = 0;
        if (scan::IsNextWordOnNewLine(finder, unionRect, i, range.end, 0, &indented)) lineStart = true;
      }
    }
  }
  PDModel::ReleaseWordList(finder, page);
}

}  // namespace ombra::tabsmith
