// The forms in which the transcript and the session's output print texts,
// points, rectangles and colours. Every printer of one of these uses the
// function here, so the same thing always reads the same way.
#pragma once

#include <string>

#include "platform/api.h"
#include "platform/types.h"

namespace platform {

// A text in double quotes, with C escapes (\" \\ \r \n \t, other control
// bytes as \xHH); bytes from 0x80 up stay as they are.
PLATFORM_API std::string QuoteText(const std::string& text);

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
