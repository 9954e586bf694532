/*
 * Holds the host-free text pieces of a row: numbers padded to two characters, a path's last piece,
 * cut texts, control characters turned into spaces, and the type and date columns. Each helper
 * returns a new string, except FileNameTail, which rewrites its buffer in place.
 */
#include "annotation_list/row_text_format.h"

#include <cstdio>
#include <cstring>

namespace ombra::glintlist {

void FormatTwoChars(char* out, Int16 value) {
  if (value >= 0 && value <= 9) {
    std::snprintf(out, 8, "0%d", value);
  } else {
    std::snprintf(out, 8, "%d", value);
  }
}

std::string TwoCharText(Int32 value) {
  char text[16];
  FormatTwoChars(text, static_cast<Int16>(value));
  return text;
}

Int32 FileNameTail(char* text) {
  // The length is bounded at 255, so a text with no terminator in range is handled as 255
  // characters.
  const std::size_t length = strnlen(text, kRowTextSize - 1);
  std::size_t end = length;
  while (end > 0 && text[end - 1] == '/') --end;
  const bool hasSlash = std::memchr(text, '/', length) != nullptr;
  // Example: "a/b/" gives end 3 and begin 2, so the piece is "b"; "///" gives end 0 and stays as
  // it is.
  if (!hasSlash || end == 0) return static_cast<Int32>(length);
  std::size_t begin = end;
  while (begin > 0 && text[begin - 1] != '/') --begin;
  const std::size_t pieceLength = end - begin;
  std::memmove(text, text + begin, pieceLength);
  text[pieceLength] = '\0';
  return static_cast<Int32>(pieceLength);
}

std::string ShortenedText(const std::string& text, std::size_t most) {
  if (text.size() <= most) return text;
  return text.substr(0, most) + "...";
}

std::string PrintableText(std::string text) {
  for (char& c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) c = ' ';
  }
  return text;
}

std::string TypeColumn(const std::string& subtype) {
  std::string column;
  if (subtype.size() <= 10) {
    column = subtype;
  } else if (const std::size_t at = subtype.find("VELK"); at != std::string::npos) {
    std::string word = subtype.substr(at + 4);
    if (!word.empty() && word[0] == '_') word.erase(0, 1);
    column = word.size() >= 11 ? subtype.substr(0, 8) + "..." : word;
  } else {
    column = subtype.substr(0, 8) + "...";
  }
  // The "Text" rename wins over every case above.
  return subtype == "Text" ? "Note" : column;
}

std::string DateColumn(const DateRecord& date) {
  Int32 year = date.year;
  while (year > 100) year -= 100;
  const Int32 hour = date.hour;
  // Example: hour 0 shows 12 AM, 13 shows 1 PM, and 12 shows 12 PM.
  const Int32 shown = hour == 0 ? 12 : (hour > 12 ? hour - 12 : hour);
  const char* half = hour >= 12 ? " PM" : " AM";
  return "\t" + TwoCharText(date.month) + "/" + TwoCharText(date.day) + "/" + TwoCharText(year) + ", " +
         TwoCharText(shown) + ":" + TwoCharText(date.minute) + ":" + TwoCharText(date.second) + half;
}

}  // namespace ombra::glintlist
