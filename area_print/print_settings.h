// clipress32's settings: the record of the section "Clipress 1.2".
#pragma once

#include "frame/host/host_api.h"

namespace ombra::clipress {

inline constexpr const char kPrintSection[] = "Clipress 1.2";

// Six signed 32-bit values in key order; the key of each is its name.
struct PrintSettings {
  Int32 version;
  Int32 state;
  Int32 button;              // non-zero: the toolbar button is shown
  Int32 Level1Choice;        // 0 "Level 1", 1 "Level 2"
  Int32 ASCIIChoice;         // 0 ASCII, 1 binary
  Int32 ShrinkToFitChecked;  // 0 or 1
};

// The plug-in's one record, filled at init.
extern PrintSettings gPrintSettings;

// Read and write the whole section in key order; both answer true.
Bool16 ReadPrintSettings(PrintSettings* record);
Bool16 WritePrintSettings(const PrintSettings* record);

}  // namespace ombra::clipress
