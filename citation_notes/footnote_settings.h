// citelet32's settings: the record of the section "Citelet 1.2".
#pragma once

#include "frame/host/host_api.h"

namespace ombra::citelet {

inline constexpr const char kFootnoteSection[] = "Citelet 1.2";

// Four signed 32-bit values in key order. Every default is 0.
struct FootnoteSettings {
  Int32 version;
  Int32 state;   // the text-selection flag
  Int32 button;  // non-zero: the toolbar button is shown
  Int32 choice;  // footnote type: 0 Standard, 1 ibid, 2 op. cit.
};

// The plug-in's one record, filled at init.
extern FootnoteSettings gFootnoteSettings;

// Reads `version`, `state`, `button`, `choice`; writes `version`, `state`,
// `button`, `Choice` (key names match without regard to case, so the
// footnote type written is the one read); a `choice` outside 0 to 2 reads
// as 0 (Standard). Both answer true.
Bool16 ReadFootnoteSettings(FootnoteSettings* record);
Bool16 WriteFootnoteSettings(const FootnoteSettings* record);

}  // namespace ombra::citelet
