/*
 * Keeps the ink tool's settings record and moves it to and from its section through one key table.
 * Reading clamps the pen width into 1 to 100 afterwards.
 */
#include "ink_marks/ink_settings.h"

#include "frame/settings/settings_record.h"

namespace ombra::scribbet {

using frame::IntegerKey;
using frame::TextKey;

InkSettings gInkSettings = {};

namespace {

// Version 12, state 0 and button 1 are the fixed leading defaults; each key names its field and
// default.
constexpr auto kInkKeys = frame::SectionKeys<InkSettings>(
    {.version = 12, .state = 0, .button = 1},
    IntegerKey("choice", &InkSettings::choice, 0),
    IntegerKey("penwidth", &InkSettings::penwidth, kDefaultPenWidth),
    IntegerKey("red", &InkSettings::red, 0),
    IntegerKey("green", &InkSettings::green, 0),
    IntegerKey("blue", &InkSettings::blue, 0),
    TextKey("information", &InkSettings::information, "User 1"));

}  // namespace

Bool16 ReadInkSettings(InkSettings* record) {
  // The section is read into a copy, so the record changes only once, after clamping: a stored 250
  // becomes 100, and -4 becomes 3.
  InkSettings read = *record;
  frame::ReadSettingsRecord(kInkSection, kInkKeys, read);
  if (read.penwidth <= 0) read.penwidth = kDefaultPenWidth;
  if (read.penwidth > kMaxPenWidth) read.penwidth = kMaxPenWidth;
  *record = read;
  // The read's own answer is not looked at.
  return 1;
}

Bool16 WriteInkSettings(const InkSettings* record) {
  return frame::WriteSettingsRecord(kInkSection, kInkKeys, *record);
}

}  // namespace ombra::scribbet
