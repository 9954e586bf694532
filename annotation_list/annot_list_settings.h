// glintlist32's settings: the record of the section "Glintlist 1.2" and the
// three remembered contains texts of its information filter.
#pragma once

#include "frame/host/host_api.h"

namespace ombra::glintlist {

inline constexpr const char kAnnotListSection[] = "Glintlist 1.2";

// 23 signed 32-bit values in key order; the key of each is its field name.
struct AnnotListSettings {
  Int32 version;
  Int32 state;         // non-zero: dates are kept when annotations change
  Int32 button;        // non-zero: the toolbar button is shown
  Int32 choice;        // 100 x position + 10 x content + size-or-colour
  Int32 top;           // list window placement, screen pixels
  Int32 left;
  Int32 bottom;        // top + height in 1/96 inch
  Int32 right;         // left + width in 1/96 inch
  // The filter state; its values are named in filter_choices.h.
  Int32 typeChoice;    // kAllTypes, else kFirstTypeChoice + subtype index
  Int32 onPageChoice;  // PageChoice
  Int32 informationChoice;  // InformationChoice
  Int32 createdChoice;      // CreatedChoice
  Int32 frompage;      // 0-based, kNoPageBound open
  Int32 topage;        // 0-based, kNoPageBound open
  Int32 year;          // filter date, year counted from 1900
  Int32 month;
  Int32 day;
  Int32 hour;
  Int32 minute;
  Int32 second;
  Int32 millisecond;   // always 0
  Int32 dayOfWeek;     // Sunday 1
  Int32 gmtOffset;     // always 0
};

// The plug-in's one record, filled at init.
extern AnnotListSettings gAnnotListSettings;

// Reads every key but `millisecond` and `gmtOffset` (which become 0); the
// date keys default to the local time of the call. Answers true.
Bool16 ReadAnnotListSettings(AnnotListSettings* record);

// Writes all 23 keys with "%d", straight into "ombra12.ini" with the
// private-profile write. Answers true.
Bool16 WriteAnnotListSettings(const AnnotListSettings* record);

// The remembered contains texts: choices kContainsString1..3 are
// `string1`, `string2`, `string3`. A missing or empty value, and any other choice (without
// reading), give "None...". The text is cut to 255 characters.
inline constexpr const char kNoContainsText[] = "None...";
inline constexpr Int32 kContainsTextSize = 256;
void ReadContainsString(Int32 choice, char (&text)[kContainsTextSize]);

// Writes `text` (at most 255 characters) under the key of a contains
// choice; any other choice writes nothing.
void WriteContainsString(Int32 choice, const char* text);

}  // namespace ombra::glintlist
