// Text for plug-ins is Windows-1252: converting the UTF-8 and UTF-32 texts of
// the PDF readers into it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace ombra::viewer {

// UTF-8 to Windows-1252. Ligatures (U+FB00..U+FB06) are spelt out, soft
// hyphens dropped, what the code page cannot hold (and malformed UTF-8)
// becomes '?'.
std::string Win1252FromUtf8(std::string_view utf8);

// The same from Unicode code points (poppler's text of a word); a surrogate
// or a value past U+10FFFF becomes '?'.
std::string Win1252FromUtf32(const std::uint32_t* chars, std::size_t count);

}  // namespace ombra::viewer
