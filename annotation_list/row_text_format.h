// The parts of a row text that need no host: the type column, the date
// column, the two-character numbers, shortening, and a path's last piece.
// Row texts are made in 256-byte buffers; these helpers work on texts and
// the callers copy the result in, bounded.
#pragma once

#include <string>

#include "frame/host/host_api.h"

namespace ombra::glintlist {

inline constexpr Int32 kRowTextSize = 256;

// The two-character text of a 16-bit number: 0 to 9 as 00 to 09, any other
// value as its decimal text (10, 100, -5). `out` holds at least 8 bytes.
void FormatTwoChars(char* out, Int16 value);

// The same as a text; `value` is taken as 16-bit.
std::string TwoCharText(Int32 value);

// Replaces a path by its last non-empty piece between "/" (a/b/ gives b); a
// text without "/" or without a non-empty piece stays. Answers its length.
// `text` is zero-terminated within 256 bytes.
Int32 FileNameTail(char* text);

// The text cut to `most` characters and "..." when it is longer.
std::string ShortenedText(const std::string& text, std::size_t most);

// The text with each control character (bytes 0 to 31 and 127) turned into
// a space: a column's text holds no tab or line end of its own, so a row
// stays one line of four columns in the list and in the export.
std::string PrintableText(std::string text);

// The type column of a subtype name: whole up to 10 characters; a longer
// system subtype ("VELK", one "_" dropped) shows the word after the prefix
// when that has at most 10 characters, else the first 8 characters of the
// name and "..."; other long names their first 8 characters and "...";
// "Text" shows as "Note".
std::string TypeColumn(const std::string& subtype);

// The date column: TAB, then MM/DD/YY, HH:MM:SS and " AM" or " PM" on the
// usual 12-hour clock (hour 0 is 12 AM, 12 is 12 PM); the year loses 100
// while it is above 100 (1997 and 97 give 97, 100 stays 100).
std::string DateColumn(const DateRecord& date);

}  // namespace ombra::glintlist
