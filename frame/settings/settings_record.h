// The key-table-driven reader and writer of a deliverable's settings record.
//
// Every section begins with the same three keys, `version`, `state` and
// `button`, whose defaults differ by deliverable. A deliverable describes
// its record once: the head's defaults, then its own keys in record order,
//
//     struct InkSettings { Int32 version, state, button, ...; SettingText title; };
//     constexpr auto kInkKeys = SectionKeys<InkSettings>(
//         {.version = 12, .state = 0, .button = 1},
//         ...
//         TextKey("title", &InkSettings::title, ""));
//
// and its reader and writer are
//
//     return ReadSettingsRecord("Scribbet 1.2", kInkKeys, *record);   // after its clamps
//     return WriteSettingsRecord("Scribbet 1.2", kInkKeys, *record);
#pragma once

#include <array>
#include <span>

#include "frame/host/host_api.h"
#include "frame/settings/setting_values.h"
#include "frame/settings/settings_file.h"
#include "platform/profile.h"

namespace ombra::frame {

template <class Record>
struct SettingKey {
  const char* name;
  Int32 Record::*integer;          // set for an integer key
  SettingText Record::*text;       // set for a text key
  Int32 defaultInteger;
  const char* defaultText;
};

template <class Record>
constexpr SettingKey<Record> IntegerKey(const char* name, Int32 Record::*field, Int32 defaultValue) {
  return {name, field, nullptr, defaultValue, nullptr};
}

template <class Record>
constexpr SettingKey<Record> TextKey(const char* name, SettingText Record::*field,
                                     const char* defaultText = "") {
  return {name, nullptr, field, 0, defaultText};
}

// The defaults of the head of a section.
struct SettingsHead {
  Int32 version;
  Int32 state;
  Int32 button;
};

// The keys of a record that begins with the fields `version`, `state` and
// `button`: those three keys with the defaults given, then the record's own
// keys in record order.
template <class Record, class... Own>
constexpr std::array<SettingKey<Record>, 3 + sizeof...(Own)> SectionKeys(SettingsHead defaults, Own... own) {
  return {IntegerKey("version", &Record::version, defaults.version),
          IntegerKey("state", &Record::state, defaults.state),
          IntegerKey("button", &Record::button, defaults.button), own...};
}

// The reader and the writer answer true, as every deliverable's reader and
// writer of its record does; no caller looks at the answer.

// Reads every key in order: a missing or empty value gives the key's
// default; an integer takes the leading decimal integer of its text (0 when
// it is not a number, saturated to 32 bits); a text is cut to 255
// characters. The fields are stored into the record once all keys are read.
// The keys are read as one record: the settings file is looked at once.
template <class Record>
Bool16 ReadSettingsRecord(const char* section, std::span<const SettingKey<Record>> keys,
                          Record& record) {
  const platform::ProfileReadScope oneLook;
  Record read = record;
  for (const SettingKey<Record>& key : keys) {
    const std::string value = ReadSettingValue(section, key.name);
    if (key.integer != nullptr) {
      read.*key.integer = value.empty() ? key.defaultInteger : ParseSettingInteger(value);
    } else if (key.text != nullptr) {
      CopySettingText(value.empty() ? std::string_view(key.defaultText ? key.defaultText : "")
                                    : std::string_view(value),
                      read.*key.text);
    }
  }
  record = read;
  return 1;
}

// Writes every key in order: integers with "%d", texts unchanged (but never
// with a line break, see SettingTextForWriting). Write results are not
// looked at. The keys are written as one record: the settings file is
// replaced once, with all of them (at the end of the host's command when
// it gathers the command's writes).
template <class Record>
Bool16 WriteSettingsRecord(const char* section, std::span<const SettingKey<Record>> keys,
                           const Record& record,
                           SettingsWriter writer = SettingsWriter::kApplicationProfile) {
  const platform::ProfileWriteScope oneReplacement;
  for (const SettingKey<Record>& key : keys) {
    if (key.integer != nullptr) {
      WriteSettingValue(section, key.name, FormatSettingInteger(record.*key.integer), writer);
    } else if (key.text != nullptr) {
      WriteSettingValue(section, key.name, SettingTextForWriting(record.*key.text), writer);
    }
  }
  return 1;
}

template <class Record, std::size_t N>
Bool16 ReadSettingsRecord(const char* section, const std::array<SettingKey<Record>, N>& keys, Record& record) {
  return ReadSettingsRecord(section, std::span<const SettingKey<Record>>(keys), record);
}

template <class Record, std::size_t N>
Bool16 WriteSettingsRecord(const char* section, const std::array<SettingKey<Record>, N>& keys,
                           const Record& record,
                           SettingsWriter writer = SettingsWriter::kApplicationProfile) {
  return WriteSettingsRecord(section, std::span<const SettingKey<Record>>(keys), record, writer);
}

}  // namespace ombra::frame
