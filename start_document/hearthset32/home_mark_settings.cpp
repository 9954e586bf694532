/*
 * Holds the plug-in's one settings record and reads or writes it whole, under kHomeMarkSection
 * with key layout kHomeMarkKeys, through the frame's record helpers. Init reads it, and the
 * descriptor's writeSettings writes it.
 */
#include "start_document/hearthset32/home_mark_settings.h"

#include "frame/settings/settings_record.h"

namespace ombra::hearthset {

HomeMarkSettings gHomeMarkSettings = {};

namespace {

constexpr auto kHomeMarkKeys = frame::SectionKeys<HomeMarkSettings>({.version = 12, .state = 1, .button = 1});

}  // namespace

Bool16 ReadHomeMarkSettings(HomeMarkSettings* record) {
  return frame::ReadSettingsRecord(kHomeMarkSection, kHomeMarkKeys, *record);
}

Bool16 WriteHomeMarkSettings(const HomeMarkSettings* record) {
  return frame::WriteSettingsRecord(kHomeMarkSection, kHomeMarkKeys, *record);
}

}  // namespace ombra::hearthset
