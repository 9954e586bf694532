#include "annotation_list/annot_list_settings.h"

#include <string_view>

#include "annotation_list/filter_choices.h"
#include "frame/annot/annot_stamp.h"
#include "frame/settings/settings_record.h"

namespace ombra::glintlist {

using frame::IntegerKey;
using frame::SettingKey;

AnnotListSettings gAnnotListSettings = {};

namespace {

// The keys read at init, in record order: all but `millisecond` and
// `gmtOffset`. The date defaults are filled in per read.
struct ReadKeys {
  SettingKey<AnnotListSettings> keys[21];
};

ReadKeys KeysToRead(const DateRecord& now) {
  return {{
      IntegerKey("version", &AnnotListSettings::version, 12),
      IntegerKey("state", &AnnotListSettings::state, 0),
      IntegerKey("button", &AnnotListSettings::button, 0),
      IntegerKey("choice", &AnnotListSettings::choice, 101),
      IntegerKey("top", &AnnotListSettings::top, 100),
      IntegerKey("left", &AnnotListSettings::left, 100),
      IntegerKey("bottom", &AnnotListSettings::bottom, 304),
      IntegerKey("right", &AnnotListSettings::right, 582),
      IntegerKey("typeChoice", &AnnotListSettings::typeChoice, kAllTypes),
      IntegerKey("onPageChoice", &AnnotListSettings::onPageChoice, kAllPages),
      IntegerKey("informationChoice", &AnnotListSettings::informationChoice, kAllInformation),
      IntegerKey("createdChoice", &AnnotListSettings::createdChoice, kAllDates),
      IntegerKey("frompage", &AnnotListSettings::frompage, kNoPageBound),
      IntegerKey("topage", &AnnotListSettings::topage, kNoPageBound),
      IntegerKey("year", &AnnotListSettings::year, now.year),
      IntegerKey("month", &AnnotListSettings::month, now.month),
      IntegerKey("day", &AnnotListSettings::day, now.day),
      IntegerKey("hour", &AnnotListSettings::hour, now.hour),
      IntegerKey("minute", &AnnotListSettings::minute, now.minute),
      IntegerKey("second", &AnnotListSettings::second, now.second),
      IntegerKey("dayOfWeek", &AnnotListSettings::dayOfWeek, now.dayOfWeek),
  }};
}

// All 23 keys in record order, as they are written.
constexpr SettingKey<AnnotListSettings> kWrittenKeys[] = {
    IntegerKey("version", &AnnotListSettings::version, 0),
    IntegerKey("state", &AnnotListSettings::state, 0),
    IntegerKey("button", &AnnotListSettings::button, 0),
    IntegerKey("choice", &AnnotListSettings::choice, 0),
    IntegerKey("top", &AnnotListSettings::top, 0),
    IntegerKey("left", &AnnotListSettings::left, 0),
    IntegerKey("bottom", &AnnotListSettings::bottom, 0),
    IntegerKey("right", &AnnotListSettings::right, 0),
    IntegerKey("typeChoice", &AnnotListSettings::typeChoice, 0),
    IntegerKey("onPageChoice", &AnnotListSettings::onPageChoice, 0),
    IntegerKey("informationChoice", &AnnotListSettings::informationChoice, 0),
    IntegerKey("createdChoice", &AnnotListSettings::createdChoice, 0),
    IntegerKey("frompage", &AnnotListSettings::frompage, 0),
    IntegerKey("topage", &AnnotListSettings::topage, 0),
    IntegerKey("year", &AnnotListSettings::year, 0),
    IntegerKey("month", &AnnotListSettings::month, 0),
    IntegerKey("day", &AnnotListSettings::day, 0),
    IntegerKey("hour", &AnnotListSettings::hour, 0),
    IntegerKey("minute", &AnnotListSettings::minute, 0),
    IntegerKey("second", &AnnotListSettings::second, 0),
    IntegerKey("millisecond", &AnnotListSettings::millisecond, 0),
    IntegerKey("dayOfWeek", &AnnotListSettings::dayOfWeek, 0),
    IntegerKey("gmtOffset", &AnnotListSettings::gmtOffset, 0),
};

const char* ContainsKey(Int32 choice) {
  switch (choice) {
    case kContainsString1: return "string1";
    case kContainsString2: return "string2";
    case kContainsString3: return "string3";
    default: return nullptr;
  }
}

}  // namespace

Bool16 ReadAnnotListSettings(AnnotListSettings* record) {
  // The local calendar time, read once: the defaults of the filter date.
  DateRecord now{};
  if (!frame::CurrentDateRecord(&now)) now = DateRecord{};
  const ReadKeys read = KeysToRead(now);
  frame::ReadSettingsRecord(kAnnotListSection, read.keys, *record);
  record->millisecond = 0;
  record->gmtOffset = 0;
  return 1;
}

Bool16 WriteAnnotListSettings(const AnnotListSettings* record) {
  frame::WriteSettingsRecord(kAnnotListSection, kWrittenKeys, *record,
                             frame::SettingsWriter::kPrivateProfileFile);
  return 1;
}

void ReadContainsString(Int32 choice, char (&text)[kContainsTextSize]) {
  const char* key = ContainsKey(choice);
  const std::string value = key != nullptr ? frame::ReadSettingValue(kAnnotListSection, key) : "";
  frame::CopySettingText(value.empty() ? std::string_view(kNoContainsText) : std::string_view(value),
                         text);
}

void WriteContainsString(Int32 choice, const char* text) {
  const char* key = ContainsKey(choice);
  if (key == nullptr) return;
  frame::SettingText field;
  frame::CopySettingText(text != nullptr ? std::string_view(text) : std::string_view(), field);
  frame::WriteSettingValue(kAnnotListSection, key, frame::SettingTextForWriting(field),
                           frame::SettingsWriter::kPrivateProfileFile);
}

}  // namespace ombra::glintlist
