// threadly32's settings: the record of the section "Threadly 1.2".
#pragma once

#include "frame/host/host_api.h"

namespace ombra::threadly {

inline constexpr const char kPageLinkSection[] = "Threadly 1.2";

// 15 signed 32-bit values in key order; the key of each is its field name.
struct PageLinkSettings {
  Int32 version;
  Int32 state;
  Int32 button;     // non-zero: the toolbar button is shown
  Int32 start;      // scan: 0 start of line, 1 end of line, other all numbers
  Int32 offset;     // pages added to every page number read
  Int32 destType;   // 0 "Go to View", 1 "None"
  Int32 fitType;    // magnification 0 to 6
  Int32 visible;    // 1 visible link rectangle
  Int32 highlight;  // 0 None, 1 Invert, 2 Outline, 3 Inset
  Int32 color;      // index of the link colour list
  Int32 width;      // border width index + 1; 0 is taken as 1
  Int32 style;      // 0 Solid, 1 Dotted
  Int32 red;        // Fixed components (65536 full)
  Int32 green;
  Int32 blue;
};

// The plug-in's one record, filled at init.
extern PageLinkSettings gPageLinkSettings;

// Read and write the whole section in key order; both answer true.
Bool16 ReadPageLinkSettings(PageLinkSettings* record);
Bool16 WritePageLinkSettings(const PageLinkSettings* record);

}  // namespace ombra::threadly
