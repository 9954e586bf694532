#include "start_document/hearthway32/home_tracker_settings.h"

#include <string_view>

#include "frame/settings/settings_record.h"
#include "start_document/hearthway32/home_tracker.h"

namespace ombra::hearthway {

using frame::IntegerKey;
using frame::SettingKey;

HomeTrackerSettings gHomeTrackerSettings = {};

namespace {

constexpr SettingKey<HomeTrackerSettings> kHomeTrackerKeys[] = {
    IntegerKey("version", &HomeTrackerSettings::version, 12),
    IntegerKey("state", &HomeTrackerSettings::state, 1),
    IntegerKey("button", &HomeTrackerSettings::button, 1),
};

}  // namespace

Bool16 ReadHomeTrackerSettings(HomeTrackerSettings* record) {
  frame::ReadSettingsRecord(kHomeTrackerSection, kHomeTrackerKeys, *record);
  return 1;
}

Bool16 WriteHomeTrackerSettings(const HomeTrackerSettings* record) {
  frame::WriteSettingsRecord(kHomeTrackerSection, kHomeTrackerKeys, *record);
  if (gHomePageTracker.homePath != nullptr) {
    const char* text = AcroSupport::PathToString(AcroSupport::GetDefaultFileSystem(),
                                                 gHomePageTracker.homePath, 0);
    frame::SettingText field;
    frame::CopySettingText(text != nullptr ? std::string_view(text) : std::string_view(), field);
    frame::WriteSettingValue(kHomeTrackerSection, "homepath", frame::SettingTextForWriting(field));
  }
  return 1;
}

}  // namespace ombra::hearthway
