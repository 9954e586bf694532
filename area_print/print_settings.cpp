#include "area_print/print_settings.h"

#include "frame/settings/settings_record.h"

namespace ombra::clipress {

using frame::IntegerKey;
using frame::SettingKey;

PrintSettings gPrintSettings = {};

namespace {

constexpr SettingKey<PrintSettings> kPrintKeys[] = {
    IntegerKey("version", &PrintSettings::version, 12),
    IntegerKey("state", &PrintSettings::state, 0),
    IntegerKey("button", &PrintSettings::button, 1),
    IntegerKey("Level1Choice", &PrintSettings::Level1Choice, 1),
    IntegerKey("ASCIIChoice", &PrintSettings::ASCIIChoice, 0),
    IntegerKey("ShrinkToFitChecked", &PrintSettings::ShrinkToFitChecked, 0),
};

}  // namespace

Bool16 ReadPrintSettings(PrintSettings* record) {
  frame::ReadSettingsRecord(kPrintSection, kPrintKeys, *record);
  return 1;
}

Bool16 WritePrintSettings(const PrintSettings* record) {
  frame::WriteSettingsRecord(kPrintSection, kPrintKeys, *record);
  return 1;
}

}  // namespace ombra::clipress
