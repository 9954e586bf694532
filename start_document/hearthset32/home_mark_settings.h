// hearthset32's settings: the record of the section "Hearthset 1.2".
#pragma once

#include "frame/host/host_api.h"

namespace ombra::hearthset {

inline constexpr const char kHomeMarkSection[] = "Hearthset 1.2";

// Three signed 32-bit values in key order; the key of each is its name.
struct HomeMarkSettings {
  Int32 version;
  Int32 state;
  Int32 button;  // non-zero: the toolbar button is shown
};

// The plug-in's one record, filled at init.
extern HomeMarkSettings gHomeMarkSettings;

// Read and write the whole section in key order; both answer true.
Bool16 ReadHomeMarkSettings(HomeMarkSettings* record);
Bool16 WriteHomeMarkSettings(const HomeMarkSettings* record);

}  // namespace ombra::hearthset
