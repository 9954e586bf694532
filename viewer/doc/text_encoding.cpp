/*
 * Converts texts between Windows-1252, UTF-8 and PDF text strings by way of qpdf's QUtil, with '?'
 * standing for characters that have no Windows-1252 form. Utf8To1252Exact is the strict form. When
 * it fails, WhyNot1252 walks the text one code point at a time to name the first bad byte or
 * character.
 */
#include "viewer/doc/text_encoding.h"

#include <qpdf/QUtil.hh>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/transcript_text.h"

namespace ombra::viewer {

namespace {

// Why a text has no Windows-1252 form: its first character without a place
// in the code page, or its first byte that is not UTF-8.
std::string WhyNot1252(const std::string& utf8) {
  for (std::size_t at = 0; at < utf8.size();) {
    const std::size_t start = at;
    bool malformed = false;
    // get_next_utf8_codepoint moves `at` past the character or the bad byte, so start..at spans
    // that character's bytes.
    const unsigned long code = QUtil::get_next_utf8_codepoint(utf8, at, malformed);
    char why[48];
    if (malformed) {
      std::snprintf(why, sizeof why, "byte 0x%02X is not UTF-8", static_cast<unsigned char>(utf8[start]));
      return why;
    }
    const std::string character = utf8.substr(start, at - start);
    std::string ignored;
    // Each character is tried alone, so the first one the code page lacks is the one named.
    if (!QUtil::utf8_to_win_ansi(character, ignored, '?')) {
      std::snprintf(why, sizeof why, " (U+%04lX) is not in Windows-1252", code);
      return "\"" + character + "\"" + why;
    }
  }
  // Reached only when every character converted alone although the whole text did not.
  return "the text is not Windows-1252";
}

}  // namespace

std::string TextStringTo1252(QPDFObjectHandle string) {
  if (!string.isString()) return {};
  // getUTF8Value decodes the string from PDFDocEncoding or UTF-16BE, whichever it is written in.
  return QUtil::utf8_to_win_ansi(string.getUTF8Value(), '?');
}

QPDFObjectHandle TextStringFrom1252(std::string_view text) {
  return QPDFObjectHandle::newUnicodeString(Cp1252ToUtf8(text));
}

std::string Utf8To1252(std::string_view utf8) {
  return QUtil::utf8_to_win_ansi(std::string(utf8), '?');
}

std::optional<std::string> Utf8To1252Exact(std::string_view utf8, std::string* why) {
  const std::string text(utf8);
  std::string converted;
  if (QUtil::utf8_to_win_ansi(text, converted, '?')) return converted;
  if (why != nullptr) *why = WhyNot1252(text);
  return std::nullopt;
}

std::string Cp1252ToUtf8(std::string_view text) {
  return QUtil::win_ansi_to_utf8(std::string(text));
}

std::string TranscriptQuoted(std::string_view text) { return Cp1252ToUtf8(platform::QuoteText(std::string(text))); }

int CopyBounded(std::string_view text, char* buffer, int size) {
  if (buffer == nullptr || size <= 0) return 0;
  // size - 1 leaves room for the zero byte: a 4-byte buffer takes "abc" of "abcdef" and answers 3,
  // and a size of 1 gets only the zero byte.
  const int n = static_cast<int>(std::min<std::size_t>(text.size(), static_cast<std::size_t>(size - 1)));
  if (n > 0) std::memcpy(buffer, text.data(), static_cast<std::size_t>(n));
  buffer[n] = '\0';
  return n;
}

}  // namespace ombra::viewer
