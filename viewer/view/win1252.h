// Text for plug-ins is Windows-1252: converting the UTF-8 text of the PDF
// reader into it.
#pragma once

#include <string>
#include <string_view>

namespace ombra::viewer {

// UTF-8 to Windows-1252. Ligatures (U+FB00..U+FB06) are spelt out, soft
// hyphens dropped, what the code page cannot hold (and malformed UTF-8)
// becomes '?'.
std::string Win1252FromUtf8(std::string_view utf8);

}  // namespace ombra::viewer
