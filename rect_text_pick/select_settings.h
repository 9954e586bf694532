// lassora32's settings: the record of the section "Lassora 1.2".
#pragma once

#include "frame/host/host_api.h"

namespace ombra::lassora {

inline constexpr const char kSelectSection[] = "Lassora 1.2";

// Three signed 32-bit values in key order; the key of each is its name.
struct SelectToolSettings {
  Int32 version;
  Int32 state;
  Int32 button;  // non-zero: the toolbar button is shown
};

// The plug-in's one record, filled at init.
extern SelectToolSettings gSelectSettings;

// Read and write the whole section in key order; both answer true.
Bool16 ReadSelectSettings(SelectToolSettings* record);
Bool16 WriteSelectSettings(const SelectToolSettings* record);

}  // namespace ombra::lassora
