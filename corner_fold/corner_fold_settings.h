// foldnook32's settings: the record of the section "Foldnook 1.2".
#pragma once

#include "frame/host/host_api.h"
#include "frame/settings/setting_values.h"

namespace ombra::foldnook {

inline constexpr const char kCornerFoldSection[] = "Foldnook 1.2";

// Fields in key order; the key of each is its field name.
struct CornerFoldSettings {
  Int32 version;
  Int32 state;
  Int32 button;  // non-zero: the toolbar button is shown
  frame::SettingText information;  // the title of new marks
};

// The plug-in's one record, filled at init.
extern CornerFoldSettings gCornerFoldSettings;

// Read and write the whole section in key order; both answer true.
Bool16 ReadCornerFoldSettings(CornerFoldSettings* record);
Bool16 WriteCornerFoldSettings(const CornerFoldSettings* record);

}  // namespace ombra::foldnook
