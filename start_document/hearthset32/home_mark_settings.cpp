#include "start_document/hearthset32/home_mark_settings.h"

#include "frame/settings/settings_record.h"

namespace ombra::hearthset {

using frame::IntegerKey;
using frame::SettingKey;

HomeMarkSettings gHomeMarkSettings = {};

namespace {

constexpr SettingKey<HomeMarkSettings> kHomeMarkKeys[] = {
    IntegerKey("version", &HomeMarkSettings::version, 12),
    IntegerKey("state", &HomeMarkSettings::state, 1),
    IntegerKey("button", &HomeMarkSettings::button, 1),
};

}  // namespace

Bool16 ReadHomeMarkSettings(HomeMarkSettings* record) {
  frame::ReadSettingsRecord(kHomeMarkSection, kHomeMarkKeys, *record);
  return 1;
}

Bool16 WriteHomeMarkSettings(const HomeMarkSettings* record) {
  frame::WriteSettingsRecord(kHomeMarkSection, kHomeMarkKeys, *record);
  return 1;
}

}  // namespace ombra::hearthset
