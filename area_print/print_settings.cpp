/*
 * Reads and writes a PrintSettings record as the section "Clipress 1.2", one integer key per
 * option, through the frame's settings-record helpers; both functions share one key table.
 */
#include "area_print/print_settings.h"

#include "frame/settings/settings_record.h"

namespace ombra::clipress {

using frame::IntegerKey;

PrintSettings gPrintSettings = {};

namespace {

// The header values come first, then the three option keys in the struct's field order; each
// IntegerKey binds a profile name to its field, with a number passed beside it.
constexpr auto kPrintKeys = frame::SectionKeys<PrintSettings>(
    {.version = 12, .state = 0, .button = 1},
    IntegerKey("Level1Choice", &PrintSettings::Level1Choice, 1),
    IntegerKey("ASCIIChoice", &PrintSettings::ASCIIChoice, 0),
    IntegerKey("ShrinkToFitChecked", &PrintSettings::ShrinkToFitChecked, 0));

}  // namespace

Bool16 ReadPrintSettings(PrintSettings* record) {
  return frame::ReadSettingsRecord(kPrintSection, kPrintKeys, *record);
}

Bool16 WritePrintSettings(const PrintSettings* record) {
  return frame::WriteSettingsRecord(kPrintSection, kPrintKeys, *record);
}

}  // namespace ombra::clipress
