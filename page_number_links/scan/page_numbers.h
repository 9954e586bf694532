// Page numbers in words: leader characters, the first token of a text, the
// number a word reads as, the look-ahead to the next word, and the page
// checks.
#pragma once

#include "frame/host/host_api.h"

namespace ombra::scan {

// Word text buffers: at most 254 characters of a word, zero-terminated.
inline constexpr int kWordTextSize = 256;

// Removes the leader characters that open the text (every character outside
// "!@#$%^&*()_=[]{};:?/~`", the letters and the digits: full stops, blanks,
// hyphens, commas, plus signs, quotes, bytes above 127 ...). Answers true,
// leaving the text as it was, when nothing else is left; false otherwise
// (a rest of 255 characters or more also stays where it was).
bool StripLeaders(char* text);

// True when the text holds leader characters only (or nothing).
bool IsLeaderText(const char* text);

// Keeps the first token of the text: leading delimiters are skipped and the
// first run of non-delimiters replaces the text. The 27 delimiters are
// , . ; : ! ? ( ) { } [ ] = * & ^ % $ # @ ~ ` | \ ' " and the carriage
// return. Text without a token stays as it was.
void TrimToFirstToken(char* text);

// Reads a word as a page number: after its leaders it must consist of
// digits, '-' and ',' (so '12', '12,', '12-14', '1,234' read 12, 12, 12 and
// 1; '12a', '(12)' and '12.' are no number). *value is the decimal value of
// the leading digits, 2147483647 for a run too long for 32 bits. *length is
// the host's character count of the whole word; text (kWordTextSize bytes)
// receives the word's text without its leaders (a number's text as printed,
// '1,234' whole), or the whole text of a word
// made of leaders only. A word of 255 characters is not read: its text is
// empty. A word without characters answers false with *value 0 and leaves
// *length and text alone.
bool ParsePageNumber(Word word, Int32* value, Int32* length, char* text);

// ParsePageNumber of word i + 1. At the range's last word (and past the
// page's list) it reads nothing, sets *value to 0 and answers true.
bool PeekPageNumber(WordFinder finder, Int32 i, Int32 e, Int32* value, Int32* length, char* text);

// 1 <= number <= the document's page count.
bool IsPageInDocument(Doc document, Int32 number);

// The page a printed number leads to after the offset: number - 1 + offset
// as a 0-based page index (computed wide, so no value overflows), and
// whether both the number and that page are pages of the document.
bool IsTargetInDocument(Doc document, Int32 number, Int32 offset);

}  // namespace ombra::scan
