// The forms in which the transcript and the session's output print texts,
// points, rectangles and colours. Every printer of one of these uses the
// function here, so the same thing always reads the same way. The quoting of
// texts also writes the string literals of ombra-rc's generated sources.
#pragma once

#include <string>

#include "platform/api.h"
#include "platform/types.h"

namespace platform {

// Which bytes QuoteText escapes, and how; both escape \" and \\.
enum class QuoteEscapes {
  // The transcript's: \r \n \t, other bytes below 0x20 as \xHH (upper-case
  // digits); bytes from 0x7F up stay as they are, so a text reads as written.
  kTranscript,
  // A C++ string literal's (ombra-rc): every other byte below 0x20 or from
  // 0x7F up as \ooo, three octal digits, so that the literal is plain ASCII
  // and no escape takes in a digit that follows it (\x would).
  kSourceLiteral,
};

// A text in double quotes, with C escapes.
PLATFORM_API std::string QuoteText(const std::string& text, QuoteEscapes escapes = QuoteEscapes::kTranscript);

// A point: "(x,y)".
PLATFORM_API std::string PointText(const POINT& point);

// A window's or control's place and size: "(left,top widthxheight)".
PLATFORM_API std::string RectText(const RECT& rect);

// An area by its corners, as drawing records show it:
// "(left,top)-(right,bottom)".
PLATFORM_API std::string CornersText(const RECT& rect);

// A colour as six upper-case hexadecimal digits, red first: "C0C0C0".
PLATFORM_API std::string ColorHex(COLORREF color);

}  // namespace platform
