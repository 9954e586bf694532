#include "citation_notes/footnote_settings.h"

#include "frame/settings/settings_record.h"

namespace ombra::citelet {

using frame::IntegerKey;

FootnoteSettings gFootnoteSettings = {};

namespace {

// Every head key defaults to 0 here, `version` too. The type is read under
// "choice" and written under "Choice"; names are matched without regard to
// case, so both reach one value.
constexpr frame::SettingsHead kFootnoteHead{.version = 0, .state = 0, .button = 0};

constexpr auto kReadKeys = frame::SectionKeys<FootnoteSettings>(
    kFootnoteHead, IntegerKey("choice", &FootnoteSettings::choice, 0));

constexpr auto kWrittenKeys = frame::SectionKeys<FootnoteSettings>(
    kFootnoteHead, IntegerKey("Choice", &FootnoteSettings::choice, 0));

}  // namespace

Bool16 ReadFootnoteSettings(FootnoteSettings* record) {
  frame::ReadSettingsRecord(kFootnoteSection, kReadKeys, *record);
  // A hand-edited or foreign type would put "Unknown error." on the
  // clipboard as the citation: it reads as Standard.
  if (record->choice < 0 || record->choice > 2) record->choice = 0;
  return 1;
}

Bool16 WriteFootnoteSettings(const FootnoteSettings* record) {
  return frame::WriteSettingsRecord(kFootnoteSection, kWrittenKeys, *record);
}

}  // namespace ombra::citelet
