/*
 * Reads and writes the plug-in's one settings record in kAnnotListSection through one key table,
 * so reading and writing use the same names, order and defaults. Reading builds the table with the
 * local time as the date defaults, leaves out `millisecond` and `gmtOffset`, and zeroes those two
 * afterwards. Writing builds the same table and writes every key to the private profile file. The
 * three contains texts have their own keys in the same section and are read and written one at a
 * time.
 */
#include "annotation_list/annot_list_settings.h"

#include <string_view>
#include <vector>

#include "annotation_list/filter_choices.h"
#include "frame/annot/annot_stamp.h"
#include "frame/settings/settings_record.h"

namespace ombra::glintlist {

using frame::IntegerKey;
using frame::SettingKey;

AnnotListSettings gAnnotListSettings = {};

namespace {

// All 23 keys in record order, as they are written; the date keys default
// to the date given.
auto AnnotListKeys(const DateRecord& now) {
  // The third argument of each IntegerKey is its default for a key missing from the file: a first
  // run places the list at top 100, left 100, bottom 304, right 582.
  return frame::SectionKeys<AnnotListSettings>(
      {.version = 12, .state = 0, .button = 0},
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
      IntegerKey("millisecond", &AnnotListSettings::millisecond, 0),
      IntegerKey("dayOfWeek", &AnnotListSettings::dayOfWeek, now.dayOfWeek),
      IntegerKey("gmtOffset", &AnnotListSettings::gmtOffset, 0));
}

// `millisecond` and `gmtOffset` are written but not read: they are always 0.
bool ReadAtInit(const SettingKey<AnnotListSettings>& key) {
  // Compares member pointers, so the filter depends on which field a key fills, not on its text
  // name.
  return key.integer != &AnnotListSettings::millisecond && key.integer != &AnnotListSettings::gmtOffset;
}

// Null for any choice that is not a contains choice tells both callers to leave the file alone.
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
  // If the clock cannot be read, the date defaults come from a zeroed record.
  if (!frame::CurrentDateRecord(&now)) now = DateRecord{};
  // Filtering a copy of the full table keeps the keys that are read in record order.
  std::vector<SettingKey<AnnotListSettings>> read;
  for (const SettingKey<AnnotListSettings>& key : AnnotListKeys(now)) {
    if (ReadAtInit(key)) read.push_back(key);
  }
  frame::ReadSettingsRecord<AnnotListSettings>(kAnnotListSection, read, *record);
  // Set here because their keys were not read.
  record->millisecond = 0;
  record->gmtOffset = 0;
  // The outcome of the read is not passed on.
  return 1;
}

Bool16 WriteAnnotListSettings(const AnnotListSettings* record) {
  return frame::WriteSettingsRecord(kAnnotListSection, AnnotListKeys(DateRecord{}), *record,
                                    frame::SettingsWriter::kPrivateProfileFile);
}

void ReadContainsString(Int32 choice, char (&text)[kContainsTextSize]) {
  const char* key = ContainsKey(choice);
  // An unknown choice reads nothing, and an empty value counts as a missing one: both end as
  // kNoContainsText.
  const std::string value = key != nullptr ? frame::ReadSettingValue(kAnnotListSection, key) : "";
  frame::CopySettingText(value.empty() ? std::string_view(kNoContainsText) : std::string_view(value),
                         text);
}

void WriteContainsString(Int32 choice, const char* text) {
  const char* key = ContainsKey(choice);
  if (key == nullptr) return;
  frame::SettingText field;
  // A null text is written as an empty value, which a later ReadContainsString turns into
  // kNoContainsText.
  frame::CopySettingText(text != nullptr ? std::string_view(text) : std::string_view(), field);
  frame::WriteSettingValue(kAnnotListSection, key, frame::SettingTextForWriting(field),
                           frame::SettingsWriter::kPrivateProfileFile);
}

}  // namespace ombra::glintlist
