// scribbet32's settings: the record of the section "Scribbet 1.2".
#pragma once

#include "frame/host/host_api.h"
#include "frame/settings/setting_values.h"

namespace ombra::scribbet {

inline constexpr const char kInkSection[] = "Scribbet 1.2";

inline constexpr Int32 kDefaultPenWidth = 3;
inline constexpr Int32 kMaxPenWidth = 100;

// Fields in key order; the key of each is its field name.
struct InkSettings {
  Int32 version;
  Int32 state;     // the tool-active flag at the time of writing
  Int32 button;    // non-zero: the toolbar button is shown
  Int32 choice;    // colour index in the common colour-choice order
  Int32 penwidth;  // pixels at zoom 1.0, 1 to 100
  Int32 red;       // Fixed components of the ink (65536 full)
  Int32 green;
  Int32 blue;
  frame::SettingText information;  // the title of new marks
};

// The plug-in's one record, filled at init.
extern InkSettings gInkSettings;

// Reads the section; `penwidth` of 0 or less becomes 3, above 100 becomes
// 100. Answers true.
Bool16 ReadInkSettings(InkSettings* record);

// Writes every key in order. Answers true.
Bool16 WriteInkSettings(const InkSettings* record);

}  // namespace ombra::scribbet
