/*
 * Formats values for a transcript: texts as double-quoted strings with backslash escapes, points
 * as (x,y), rectangles as (left,top WxH) or as two corners, and colors as hex digits in red,
 * green, blue order.
 */
#include "platform/transcript_text.h"

#include <cstdio>

namespace platform {

std::string QuoteText(const std::string& text, QuoteEscapes escapes) {
  const bool literal = escapes == QuoteEscapes::kSourceLiteral;
  std::string quoted = "\"";
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    char escaped[8];
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (literal && (byte < 0x20 || byte >= 0x7F)) {
      // Source-literal mode escapes every control and non-ASCII byte as three octal digits, so a
      // tab becomes \011 rather than \t.
      std::snprintf(escaped, sizeof escaped, "\\%03o", byte);
      quoted += escaped;
    } else if (c == '\r' || c == '\n' || c == '\t') {
      quoted += c == '\r' ? "\\r" : c == '\n' ? "\\n" : "\\t";
    } else if (byte < 0x20) {
      // Outside that mode other control bytes become two hex digits, and bytes from 0x7F up pass
      // through unchanged.
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      quoted += escaped;
    } else {
      quoted += c;
    }
  }
  return quoted + "\"";
}

std::string PointText(const POINT& point) {
  return "(" + std::to_string(point.x) + "," + std::to_string(point.y) + ")";
}

// Width and height come from the corners: {10,20,110,70} prints as (10,20 100x50).
std::string RectText(const RECT& rect) {
  return "(" + std::to_string(rect.left) + "," + std::to_string(rect.top) + " " +
         std::to_string(rect.right - rect.left) + "x" + std::to_string(rect.bottom - rect.top) + ")";
}

std::string CornersText(const RECT& rect) {
  return PointText({rect.left, rect.top}) + "-" + PointText({rect.right, rect.bottom});
}

std::string ColorHex(COLORREF color) {
  char text[8];
  std::snprintf(text, sizeof text, "%02X%02X%02X", GetRValue(color), GetGValue(color), GetBValue(color));
  return text;
}

}  // namespace platform
