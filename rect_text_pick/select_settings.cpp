#include "rect_text_pick/select_settings.h"

#include "frame/settings/settings_record.h"

namespace ombra::lassora {

using frame::IntegerKey;
using frame::SettingKey;

SelectToolSettings gSelectSettings = {};

namespace {

constexpr SettingKey<SelectToolSettings> kSelectKeys[] = {
    IntegerKey("version", &SelectToolSettings::version, 12),
    IntegerKey("state", &SelectToolSettings::state, 0),
    IntegerKey("button", &SelectToolSettings::button, 1),
};

}  // namespace

Bool16 ReadSelectSettings(SelectToolSettings* record) {
  frame::ReadSettingsRecord(kSelectSection, kSelectKeys, *record);
  return 1;
}

Bool16 WriteSelectSettings(const SelectToolSettings* record) {
  frame::WriteSettingsRecord(kSelectSection, kSelectKeys, *record);
  return 1;
}

}  // namespace ombra::lassora
