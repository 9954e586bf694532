/*
 * Holds the plug-in's one settings record and reads or writes it whole, under section
 * kSelectSection with key layout kSelectKeys, through the frame's record helpers.
 */
#include "rect_text_pick/select_settings.h"

#include "frame/settings/settings_record.h"

namespace ombra::lassora {

SelectToolSettings gSelectSettings = {};

namespace {

constexpr auto kSelectKeys = frame::SectionKeys<SelectToolSettings>({.version = 12, .state = 0, .button = 1});

}  // namespace

Bool16 ReadSelectSettings(SelectToolSettings* record) {
  return frame::ReadSettingsRecord(kSelectSection, kSelectKeys, *record);
}

Bool16 WriteSelectSettings(const SelectToolSettings* record) {
  return frame::WriteSettingsRecord(kSelectSection, kSelectKeys, *record);
}

}  // namespace ombra::lassora
