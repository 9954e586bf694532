#include "citation_notes/footnote_settings.h"

#include "frame/settings/settings_record.h"

namespace ombra::citelet {

using frame::IntegerKey;
using frame::SettingKey;

FootnoteSettings gFootnoteSettings = {};

namespace {

constexpr SettingKey<FootnoteSettings> kReadKeys[] = {
    IntegerKey("version", &FootnoteSettings::version, 0),
    IntegerKey("state", &FootnoteSettings::state, 0),
    IntegerKey("button", &FootnoteSettings::button, 0),
    IntegerKey("choice", &FootnoteSettings::choice, 0),
};

constexpr SettingKey<FootnoteSettings> kWrittenKeys[] = {
    IntegerKey("version", &FootnoteSettings::version, 0),
    IntegerKey("state", &FootnoteSettings::state, 0),
    IntegerKey("button", &FootnoteSettings::button, 0),
    IntegerKey("Choice", &FootnoteSettings::choice, 0),
};

}  // namespace

Bool16 ReadFootnoteSettings(FootnoteSettings* record) {
  frame::ReadSettingsRecord(kFootnoteSection, kReadKeys, *record);
  // A hand-edited or foreign type would put "Unknown error." on the
  // clipboard as the citation: it reads as Standard.
  if (record->choice < 0 || record->choice > 2) record->choice = 0;
  return 1;
}

Bool16 WriteFootnoteSettings(const FootnoteSettings* record) {
  frame::WriteSettingsRecord(kFootnoteSection, kWrittenKeys, *record);
  return 1;
}

}  // namespace ombra::citelet
