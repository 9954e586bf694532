/*
 * Decides whether a word is a page number. ParsePageNumber reads the word's text, strips leading
 * characters outside the kept set and accepts only digits, dashes and commas. It then cuts a list
 * down to its first token and reads the leading digits, clamped to INT32_MAX. Whether or not the
 * word is a number, the caller's text buffer receives the stripped text. PeekPageNumber applies
 * the same test to the next word in the range, and the two document checks bound a number and its
 * offset target by the page count.
 */
#include "page_number_links/scan/page_numbers.h"

#include <cstdint>
#include <cstring>

#include "page_number_links/scan/word_geometry.h"

namespace ombra::scan {

namespace {

// Letters, digits and this punctuation are kept. A leading dash, comma or dot is not in the set,
// so StripLeaders removes it.
constexpr const char kKeptCharacters[] =
    "!@#$%^&*()_=[]{};:?/~`ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz1234567890";

constexpr const char kDelimiters[] = ",.;:!?(){}[]=*&^%$#@~`|\\'\"\r";
// The assert pins the delimiter count at 27, so any edit to the set must update it.
static_assert(sizeof kDelimiters - 1 == 27);

constexpr std::size_t kLongestText = 255;

// '\0' is excluded because strchr would match the string's terminator.
bool IsKept(char c) { return c != '\0' && std::strchr(kKeptCharacters, c) != nullptr; }

bool IsDelimiter(char c) { return c != '\0' && std::strchr(kDelimiters, c) != nullptr; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The decimal value of the leading digits, held at INT32_MAX.
Int32 LeadingValue(const char* text) {
  std::int64_t value = 0;
  for (const char* p = text; IsDigit(*p); ++p) {
    value = value * 10 + (*p - '0');
    // Example: "99999999999" passes 2147483647 partway through and answers INT32_MAX.
    if (value > INT32_MAX) return INT32_MAX;
  }
  return static_cast<Int32>(value);
}

// At most `limit` characters of `from`, then a zero byte (`to` holds
// limit + 1 bytes and does not overlap `from`).
void CopyBounded(char* to, const char* from, std::size_t limit) {
  // strnlen stops at the limit, so nothing past it is read.
  const std::size_t n = strnlen(from, limit);
  std::memcpy(to, from, n);
  to[n] = '\0';
}

void CopyText(char* to, const char* from) { CopyBounded(to, from, kWordTextSize - 1); }

}  // namespace

// Answers true when no kept character is left (text unchanged), else false. Example: "..12"
// becomes "12" and answers false.
bool StripLeaders(char* text) {
  std::size_t start = 0;
  while (text[start] != '\0' && !IsKept(text[start])) ++start;
  const std::size_t rest = std::strlen(text + start);
  if (rest == 0) return true;
  // With 255 or more kept characters the text stays as it was, leaders included.
  if (rest >= kLongestText) return false;
  std::memmove(text, text + start, rest + 1);
  return false;
}

bool IsLeaderText(const char* text) {
  for (const char* p = text; *p != '\0'; ++p) {
    if (IsKept(*p)) return false;
  }
  return true;
}

// Example: "12,14" becomes "12". A dash is not a delimiter, so "12-15" stays whole.
void TrimToFirstToken(char* text) {
  char copy[kWordTextSize];
  CopyBounded(copy, text, kLongestText);
  const char* start = copy;
  while (IsDelimiter(*start)) ++start;
  // Text made only of delimiters is left unchanged.
  if (*start == '\0') return;
  std::size_t n = 0;
  while (start[n] != '\0' && !IsDelimiter(start[n])) ++n;
  std::memcpy(text, start, n);
  text[n] = '\0';
}

bool ParsePageNumber(Word word, Int32* value, Int32* length, char* text) {
  // The host's count is read as an unsigned 8-bit value.
  const Int32 n = PDModel::GetWordLength(word) & 0xFF;
  if (n == 0) {
    *value = 0;
    return false;
  }
  char buffer[kWordTextSize] = {};
  // At exactly 255 the buffer stays empty, StripLeaders then answers true, and the word is not a
  // number.
  if (n < 255) PDModel::GetWordText(word, buffer, 255);
  *length = n;
  if (StripLeaders(buffer)) {
    *value = 0;
    CopyText(text, buffer);
    return false;
  }
  bool candidate = true;
  bool dashOrComma = false;
  // Example: "12a" fails at 'a', while "12-15" and "12,14" pass.
  for (const char* p = buffer; *p != '\0' && candidate; ++p) {
    if (*p == '-' || *p == ',') {
      dashOrComma = true;
    } else if (!IsDigit(*p)) {
      candidate = false;
    }
  }
  if (!candidate) {
    *value = 0;
    CopyText(text, buffer);
    return false;
  }
  // The caller's text keeps the untrimmed form, e.g. "12,14".
  CopyText(text, buffer);
  if (dashOrComma) TrimToFirstToken(buffer);
  *value = LeadingValue(buffer);
  return true;
}

bool PeekPageNumber(WordFinder finder, Int32 i, Int32 e, Int32* value, Int32* length, char* text) {
  Word next = NextWordInRange(finder, i, e);
  if (next == nullptr) {
    // Nothing is read, so nothing of the current word may pass for the
    // next word's number.
    *value = 0;
    // Answers true with value 0 when no word follows; length and text are left untouched.
    return true;
  }
  return ParsePageNumber(next, value, length, text);
}

bool IsPageInDocument(Doc document, Int32 number) {
  // Printed numbers count from 1, so 0 and negatives fail.
  return number >= 1 && number <= PDModel::GetPageCount(document);
}

bool IsTargetInDocument(Doc document, Int32 number, Int32 offset) {
  if (!IsPageInDocument(document, number)) return false;
  // Computed in 64 bits so that a large offset cannot overflow. Example: number 12 with offset -20
  // gives -9, so the answer is false.
  const std::int64_t target = std::int64_t{number} - 1 + offset;
  return target >= 0 && target < PDModel::GetPageCount(document);
}

}  // namespace ombra::scan
