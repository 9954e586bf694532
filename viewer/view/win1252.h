// Text for plug-ins is Windows-1252: converting the UTF-8 and UTF-32 texts of
// the PDF readers into it.
//
// Both converters read their input as code points and follow one rule:
// - A character that the code page holds is its byte; ligatures
//   (U+FB00..U+FB06) are spelt out, hyphens and the minus sign become '-',
//   soft hyphens are dropped, and any other character becomes '?'.
// - A character followed by combining marks (Unicode's general category M:
//   U+0300..U+036F and the like) is the letter they compose to by canonical
//   composition (NFC; superscripts, fractions and ligatures are no
//   compositions) when the code page holds it: "e" with U+0301 is "\xE9".
//   Otherwise it is the character as it stands alone, by the rule above
//   ("e" with U+0303 composes to U+1EBD, which the code page lacks: "e"; "q"
//   with U+0302 composes to nothing: "q"). The marks are dropped either way.
//   This is how letters come from a page that draws a letter and an accent
//   over it apart (TeX's manuals do): poppler gives the letter followed by a
//   combining mark.
// - A combining mark with no character before it (at the start of a text)
//   is '?', as any other character the code page lacks.
// - What cannot be read (malformed UTF-8, a surrogate, a value past
//   U+10FFFF) is '?'; the marks after it are dropped with it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace ombra::viewer {

std::string Win1252FromUtf8(std::string_view utf8);

// From Unicode code points (poppler's text of a word).
std::string Win1252FromUtf32(const std::uint32_t* chars, std::size_t count);

}  // namespace ombra::viewer
