// The image files that resource scripts name: Windows bitmaps (.bmp),
// cursors (.cur: a Windows cursor file, or the platform's text cursor
// format) and icons (.ico: a Windows icon file, or the text icon format);
// docs/resource-scripts.md.
// Shared by the ombra-rc build tool and the platform library.
#pragma once

#include <string>
#include <vector>

namespace platform::images {

struct BitmapImage {
  int width = 0;
  int height = 0;  // always positive (top-down files too)
  int bitsPerPixel = 0;
  std::string bytes;  // the whole file
};

struct CursorImage {
  int width = 0;
  int height = 0;
  int hotspotX = 0;
  int hotspotY = 0;
  // Text cursors only: '.' transparent, 'X' black, 'O' white, 'I' inverted.
  std::vector<std::string> rows;
};

struct IconImage {
  int width = 0;
  int height = 0;
  // Text icons only, as CursorImage's rows.
  std::vector<std::string> rows;
};

// Each answers false with a message when the bytes are not a valid file.
bool ParseBitmap(const std::string& bytes, BitmapImage* image, std::string* error);
bool ParseCursor(const std::string& bytes, CursorImage* image, std::string* error);
bool ParseIcon(const std::string& bytes, IconImage* image, std::string* error);

}  // namespace platform::images
