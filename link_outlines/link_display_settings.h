// wirelamp32's settings: the record of the section "Wirelamp 1.2".
#pragma once

#include "frame/host/host_api.h"

namespace ombra::wirelamp {

inline constexpr const char kLinkDisplaySection[] = "Wirelamp 1.2";

// Eight signed 32-bit values in key order; the key of each is its name.
struct LinkDisplaySettings {
  Int32 version;
  Int32 state;     // the shown flag: non-zero while the outlines are on
  Int32 button;    // non-zero: the toolbar button is shown
  Int32 choice;    // outline colour, common colour-choice index
  Int32 penwidth;  // outline pen width in pixels
  Int32 red;       // Fixed components of the outline colour
  Int32 green;
  Int32 blue;
};

// The plug-in's one record, filled at init.
extern LinkDisplaySettings gLinkDisplaySettings;

// Read and write the whole section in key order; both answer true. Until
// the dialog is first accepted the components default to black, the colour
// that the default `choice` 0 names.
Bool16 ReadLinkDisplaySettings(LinkDisplaySettings* record);
Bool16 WriteLinkDisplaySettings(const LinkDisplaySettings* record);

}  // namespace ombra::wirelamp
