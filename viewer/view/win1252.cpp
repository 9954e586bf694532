#include "viewer/view/win1252.h"

#include <cstdint>

namespace ombra::viewer {

namespace {

// Code points of bytes 0x80..0x9F in Windows-1252 (0 where the byte is unused).
constexpr char32_t kHighTable[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

void AppendCodePoint(std::string& out, char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
    if (c == 0xAD) return;  // soft hyphen: a hint for breaking, not text
    out.push_back(static_cast<char>(c));
    return;
  }
  for (int i = 0; i < 32; ++i) {
    if (kHighTable[i] == c) {
      out.push_back(static_cast<char>(0x80 + i));
      return;
    }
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

}  // namespace

std::string Win1252FromUtf8(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    int extra = 0;
    char32_t c = 0;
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
      out.push_back('?');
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
      out.push_back('?');
      ++i;
      continue;
    }
    AppendCodePoint(out, c);
    i += 1 + extra;
  }
  return out;
}

std::string Win1252FromUtf32(const std::uint32_t* chars, std::size_t count) {
  std::string out;
  out.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const char32_t c = chars[i];
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
      out.push_back('?');
    } else {
      AppendCodePoint(out, c);
    }
  }
  return out;
}

}  // namespace ombra::viewer
