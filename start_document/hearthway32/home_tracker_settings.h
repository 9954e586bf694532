// hearthway32's settings: the record of the section "Hearthway 1.2".
#pragma once

#include "frame/host/host_api.h"

namespace ombra::hearthway {

inline constexpr const char kHomeTrackerSection[] = "Hearthway 1.2";

// Three signed 32-bit values in key order; the key of each is its name. The
// section's fourth key, `homepath`, is not part of the record: it is the
// text of the tracker's remembered path, written only while one is
// remembered and never read back.
struct HomeTrackerSettings {
  Int32 version;
  Int32 state;
  Int32 button;  // non-zero: the button group is on the toolbar
};

// The plug-in's one record, filled at init.
extern HomeTrackerSettings gHomeTrackerSettings;

// Reads `version`, `state`, `button`. Answers true.
Bool16 ReadHomeTrackerSettings(HomeTrackerSettings* record);

// Writes `version`, `state`, `button`, then `homepath` when the tracker
// remembers a path; otherwise `homepath` is left as the file has it.
// Answers true.
Bool16 WriteHomeTrackerSettings(const HomeTrackerSettings* record);

}  // namespace ombra::hearthway
