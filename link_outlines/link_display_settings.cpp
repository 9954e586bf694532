#include "link_outlines/link_display_settings.h"

#include "frame/settings/settings_record.h"

namespace ombra::wirelamp {

using frame::IntegerKey;
using frame::SettingKey;

LinkDisplaySettings gLinkDisplaySettings = {};

namespace {

constexpr SettingKey<LinkDisplaySettings> kLinkDisplayKeys[] = {
    IntegerKey("version", &LinkDisplaySettings::version, 12),
    IntegerKey("state", &LinkDisplaySettings::state, 0),
    IntegerKey("button", &LinkDisplaySettings::button, 1),
    IntegerKey("choice", &LinkDisplaySettings::choice, 0),
    IntegerKey("penwidth", &LinkDisplaySettings::penwidth, 1),
    // Black, as choice 0 says: white outlines would not show on a page.
    IntegerKey("red", &LinkDisplaySettings::red, 0),
    IntegerKey("green", &LinkDisplaySettings::green, 0),
    IntegerKey("blue", &LinkDisplaySettings::blue, 0),
};

}  // namespace

Bool16 ReadLinkDisplaySettings(LinkDisplaySettings* record) {
  frame::ReadSettingsRecord(kLinkDisplaySection, kLinkDisplayKeys, *record);
  return 1;
}

Bool16 WriteLinkDisplaySettings(const LinkDisplaySettings* record) {
  frame::WriteSettingsRecord(kLinkDisplaySection, kLinkDisplayKeys, *record);
  return 1;
}

}  // namespace ombra::wirelamp
