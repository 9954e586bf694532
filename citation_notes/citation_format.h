// citelet32's citations: the three footnote types, their hints, and the
// short form of a PDF date.
#pragma once

#include <cstddef>

#include "frame/host/host_api.h"

namespace ombra::citelet {

// Footnote types (the `choice` setting and the index of combo 1001).
enum FootnoteType : Int32 { kStandard = 0, kIbid = 1, kOpCit = 2 };

// Size of the citation buffer: a citation holds at most 255 characters.
inline constexpr std::size_t kCitationSize = 256;
// Size of the buffer each information entry and the window title are read
// into: each contributes at most 79 characters.
inline constexpr Int32 kEntrySize = 80;

// Writes the citation of the front document in the given type into `out`
// (kCitationSize bytes, zero-terminated, longer results cut):
//   Standard  author part, title part, date part, page, "."
//   ibid      "Ibid., p. ", page, "."
//   op. cit.  author part, "op. cit., p.", page, "."
//   other     "Unknown error."
// The page is `selectionPage` + 1 when it is 0 or more (the page the quoted
// text lies on), else the page the front view shows + 1. No front document,
// page view, window or model document: the empty text.
void FormatCitation(Int32 type, char* out, Int32 selectionPage);

// Turns a text that begins with "D:" and a four-digit year into
// "MM/DD/YY, H:MM AM" in place; any other text stays as it is. Fields are
// taken by position (year digits 4 and 5, month 6 and 7, day 8 and 9, hour
// 10 and 11, minute 12 and 13); a date may stop after any field, and the
// missing ones take PDF's defaults (month and day 01, hour and minute 00),
// so "D:2024" reads 01/01/24, 12:00 AM. The hour is on a 12-hour clock:
// 0 reads 12 AM, 12 reads 12 PM, 13 to 23 read 1 to 11 PM. `size` is the
// size of the text's buffer; the result is cut to fit it.
void FormatPdfDate(char* text, std::size_t size);

// The hint of a footnote type ("Unknown error." for any other value); the
// texts are short, `out` holds at least 64 bytes.
void FootnoteTypeHint(Int32 type, char* out, std::size_t size);

}  // namespace ombra::citelet
