#include "viewer/view/win1252.h"

#include <utf8proc.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace ombra::viewer {

namespace {

// Stands for what cannot be read; not in the code page, so it becomes '?'.
constexpr char32_t kUnreadable = 0xFFFD;

// Code points of bytes 0x80..0x9F in Windows-1252 (0 where the byte is unused).
constexpr char32_t kHighTable[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The byte of a character that the code page holds, or -1.
int ByteOf(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
  for (int i = 0; i < 32; ++i) {
    if (kHighTable[i] == c) return 0x80 + i;
  }
  return -1;
}

// A character standing alone.
void AppendCodePoint(std::string& out, char32_t c) {
  if (c == 0xAD) return;  // soft hyphen: a hint for breaking, not text
  const int byte = ByteOf(c);
  if (byte >= 0) {
    out.push_back(static_cast<char>(byte));
    return;
  }
  switch (c) {
    case 0xFB00: out += "ff"; return;
    case 0xFB01: out += "fi"; return;
    case 0xFB02: out += "fl"; return;
    case 0xFB03: out += "ffi"; return;
    case 0xFB04: out += "ffl"; return;
    case 0xFB05:
    case 0xFB06: out += "st"; return;
    case 0x2010:
    case 0x2011:
    case 0x2212: out.push_back('-'); return;
    default: out.push_back('?');
  }
}

// A combining mark (general category Mn, Mc or Me); none lies below U+0300.
bool IsCombiningMark(char32_t c) {
  if (c < 0x300) return false;
  const utf8proc_category_t category = utf8proc_category(static_cast<utf8proc_int32_t>(c));
  return category == UTF8PROC_CATEGORY_MN || category == UTF8PROC_CATEGORY_MC || category == UTF8PROC_CATEGORY_ME;
}

struct FreeDeleter {
  void operator()(utf8proc_uint8_t* p) const { std::free(p); }
};

// The first character of the canonical composition (NFC) of a character and
// the marks after it: the letter they make together, or `text[0]` when
// utf8proc cannot compose them.
char32_t ComposedLetter(std::u32string_view text) {
  std::string utf8;
  for (const char32_t c : text) {
    utf8proc_uint8_t bytes[4];
    const utf8proc_ssize_t n = utf8proc_encode_char(static_cast<utf8proc_int32_t>(c), bytes);
    utf8.append(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(n));
  }
  utf8proc_uint8_t* raw = nullptr;
  const utf8proc_ssize_t length = utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(utf8.data()),
                                               static_cast<utf8proc_ssize_t>(utf8.size()), &raw,
                                               static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE));
  const std::unique_ptr<utf8proc_uint8_t, FreeDeleter> composed(raw);
  utf8proc_int32_t first = -1;
  if (length <= 0 || utf8proc_iterate(composed.get(), length, &first) <= 0 || first < 0) return text[0];
  return static_cast<char32_t>(first);
}

// The one rule of both converters (win1252.h), over code points that are
// Unicode scalar values or kUnreadable.
std::string FromCodePoints(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const char32_t c = text[i];
    if (IsCombiningMark(c)) {  // no character before it
      out.push_back('?');
      ++i;
      continue;
    }
    std::size_t end = i + 1;
    while (end < text.size() && IsCombiningMark(text[end])) ++end;
    if (end == i + 1) {
      AppendCodePoint(out, c);
    } else {
      // Where the marks compose nothing with it, the character stands alone
      // (a soft hyphen is still dropped, a ligature still spelt out).
      const char32_t composed = ComposedLetter(text.substr(i, end - i));
      const int byte = composed != c ? ByteOf(composed) : -1;
      if (byte >= 0) {
        out.push_back(static_cast<char>(byte));
      } else {
        AppendCodePoint(out, c);
      }
    }
    i = end;
  }
  return out;
}

bool IsScalarValue(std::uint32_t c) { return !(c >= 0xD800 && c <= 0xDFFF) && c <= 0x10FFFF; }

}  // namespace

std::string Win1252FromUtf8(std::string_view utf8) {
  std::u32string chars;
  chars.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    int extra = 0;
    std::uint32_t c = 0;
    if (b < 0x80) {
      c = b;
    } else if ((b & 0xE0) == 0xC0) {
      c = b & 0x1F;
      extra = 1;
    } else if ((b & 0xF0) == 0xE0) {
      c = b & 0x0F;
      extra = 2;
    } else if ((b & 0xF8) == 0xF0) {
      c = b & 0x07;
      extra = 3;
    } else {
      chars.push_back(kUnreadable);
      ++i;
      continue;
    }
    bool ok = i + extra < utf8.size();
    for (int k = 1; ok && k <= extra; ++k) {
      const auto cb = static_cast<unsigned char>(utf8[i + k]);
      if ((cb & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      c = (c << 6) | (cb & 0x3F);
    }
    if (!ok) {
      chars.push_back(kUnreadable);
      ++i;
      continue;
    }
    chars.push_back(IsScalarValue(c) ? static_cast<char32_t>(c) : kUnreadable);
    i += 1 + extra;
  }
  return FromCodePoints(chars);
}

std::string Win1252FromUtf32(const std::uint32_t* chars, std::size_t count) {
  std::u32string text;
  text.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    text.push_back(IsScalarValue(chars[i]) ? static_cast<char32_t>(chars[i]) : kUnreadable);
  }
  return FromCodePoints(text);
}

}  // namespace ombra::viewer
