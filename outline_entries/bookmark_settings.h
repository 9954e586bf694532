// tabsmith32's settings: the record of the section "Tabsmith 1.2".
#pragma once

#include "frame/host/host_api.h"

namespace ombra::tabsmith {

inline constexpr const char kBookmarkSection[] = "Tabsmith 1.2";

// 14 signed 32-bit values in key order; the key of each is its field name.
// The last seven carry the link plug-in's appearance keys, only read and
// written back here.
struct BookmarkSettings {
  Int32 version;
  Int32 state;
  Int32 button;    // non-zero: the toolbar button is shown
  Int32 start;     // 0 start-of-line scan, other end-of-line scan
  Int32 offset;    // pages added to every page number read
  Int32 destType;  // 0 "Go to View", 1 "None"
  Int32 fitType;   // magnification index 0 to 6
  Int32 visible;
  Int32 color;
  Int32 width;
  Int32 style;
  Int32 red;
  Int32 green;
  Int32 blue;
};

// The plug-in's one record, filled at init.
extern BookmarkSettings gBookmarkSettings;

// Read and write the whole section in key order; both answer true.
Bool16 ReadBookmarkSettings(BookmarkSettings* record);
Bool16 WriteBookmarkSettings(const BookmarkSettings* record);

}  // namespace ombra::tabsmith
