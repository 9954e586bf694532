/*
 * Reads and writes gCornerFoldSettings through one key list for both directions, so the names
 * written are exactly the names read.
 */
#include "corner_fold/corner_fold_settings.h"

#include "frame/settings/settings_record.h"

namespace ombra::foldnook {

using frame::IntegerKey;
using frame::TextKey;

CornerFoldSettings gCornerFoldSettings = {};

namespace {

// Defaults: version 12, state 1, button 1 (button shown) and the title "User 1".
constexpr auto kCornerFoldKeys = frame::SectionKeys<CornerFoldSettings>(
    {.version = 12, .state = 1, .button = 1},
    TextKey("information", &CornerFoldSettings::information, "User 1"));

}  // namespace

Bool16 ReadCornerFoldSettings(CornerFoldSettings* record) {
  return frame::ReadSettingsRecord(kCornerFoldSection, kCornerFoldKeys, *record);
}

Bool16 WriteCornerFoldSettings(const CornerFoldSettings* record) {
  return frame::WriteSettingsRecord(kCornerFoldSection, kCornerFoldKeys, *record);
}

}  // namespace ombra::foldnook
