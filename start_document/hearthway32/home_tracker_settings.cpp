/*
 * Reads the tracker's three-value settings record from the section kHomeTrackerSection and writes
 * it back. Each write also adds the remembered path's text as `homepath` when the tracker holds a
 * path.
 */
#include "start_document/hearthway32/home_tracker_settings.h"

#include <string_view>

#include "frame/settings/settings_record.h"
#include "platform/profile.h"
#include "start_document/hearthway32/home_tracker.h"

namespace ombra::hearthway {

HomeTrackerSettings gHomeTrackerSettings = {};

namespace {

// Ties the three record fields to keys of the same names, each paired with the value given here.
constexpr auto kHomeTrackerKeys = frame::SectionKeys<HomeTrackerSettings>({.version = 12, .state = 1, .button = 1});

}  // namespace

Bool16 ReadHomeTrackerSettings(HomeTrackerSettings* record) {
  return frame::ReadSettingsRecord(kHomeTrackerSection, kHomeTrackerKeys, *record);
}

// The record and its home path replace the settings file once.
Bool16 WriteHomeTrackerSettings(const HomeTrackerSettings* record) {
  // One write scope covers both the record and `homepath`.
  const platform::ProfileWriteScope oneReplacement;
  frame::WriteSettingsRecord(kHomeTrackerSection, kHomeTrackerKeys, *record);
  if (gHomePageTracker.homePath != nullptr) {
    const char* text = AcroSupport::PathToString(AcroSupport::GetDefaultFileSystem(),
                                                 gHomePageTracker.homePath, 0);
    frame::SettingText field;
    // A path the host cannot turn into text is still written, as an empty `homepath`, and is not
    // skipped.
    frame::CopySettingText(text != nullptr ? std::string_view(text) : std::string_view(), field);
    frame::WriteSettingValue(kHomeTrackerSection, "homepath", frame::SettingTextForWriting(field));
  }
  return 1;
}

}  // namespace ombra::hearthway
