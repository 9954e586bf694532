#include "corner_fold/corner_fold_settings.h"

#include "frame/settings/settings_record.h"

namespace ombra::foldnook {

using frame::IntegerKey;
using frame::SettingKey;
using frame::TextKey;

CornerFoldSettings gCornerFoldSettings = {};

namespace {

constexpr SettingKey<CornerFoldSettings> kCornerFoldKeys[] = {
    IntegerKey("version", &CornerFoldSettings::version, 12),
    IntegerKey("state", &CornerFoldSettings::state, 1),
    IntegerKey("button", &CornerFoldSettings::button, 1),
    TextKey("information", &CornerFoldSettings::information, "User 1"),
};

}  // namespace

Bool16 ReadCornerFoldSettings(CornerFoldSettings* record) {
  frame::ReadSettingsRecord(kCornerFoldSection, kCornerFoldKeys, *record);
  return 1;
}

Bool16 WriteCornerFoldSettings(const CornerFoldSettings* record) {
  frame::WriteSettingsRecord(kCornerFoldSection, kCornerFoldKeys, *record);
  return 1;
}

}  // namespace ombra::foldnook
