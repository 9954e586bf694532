// The levels of outline entries by the look of the lines they come from.
// A pre-pass over the selected words records the style of every line's
// first word in the style table, in order of first appearance; the position
// of a style in the table (1 for the first) is the level of every entry of
// that style. The same font at another indentation is another style, since
// the integer leading edge is part of the style.
#pragma once

#include "frame/host/host_api.h"
#include "frame/scope/host_memory.h"
#include "page_number_links/scan/style_record.h"

namespace ombra::tabsmith {

inline constexpr Int32 kStyleTableStep = 20;

// The plug-in's table for one run of the command: capacity entries of 80
// bytes in a block of the host's memory; each entry's id is its 1-based
// position. Made with room for kStyleTableStep entries (zero-filled); the
// block is given back when the table goes, a host error that ends the
// command included.
class StyleTable {
 public:
  StyleTable();

  // False when the host had no memory for the table.
  bool Made() const { return block_.Get() != nullptr; }

  Int32 Count() const { return count_; }
  const scan::StyleRecord& At(Int32 k) const { return Entries()[k]; }

  // Appends a copy of the record; its id is its position. The block grows
  // by kStyleTableStep entries when the new style would fill it; when the
  // host cannot grow it the style is left out.
  void Append(const scan::StyleRecord& record);

 private:
  scan::StyleRecord* Entries() const { return block_.As<scan::StyleRecord>(); }

  frame::HeldMemory block_;
  Int32 capacity_ = 0;
  Int32 count_ = 0;
};

// Adds the style unless an equal one is present. The block grows by 20
// entries when the new style would fill it; when the host cannot grow it
// the style is left out (its entries then get level 1).
void AddLineStyle(StyleTable* table, const scan::StyleRecord& record);

// The id of the first equal entry; 0 when there is none.
Int16 LevelOfStyle(const StyleTable& table, const scan::StyleRecord& record);

// The pre-pass: the style of the first word of every selected line (a line
// starts at each range's first word and after every word whose next word
// starts a new line). Sets the reading direction by the vote.
void CollectLineStyles(StyleTable* table, WordFinder finder, TextSelection selection);

}  // namespace ombra::tabsmith
