/*
 * Holds wirelamp's settings record and binds each field to a key of its section with a default.
 * Read and write hand the whole table to the frame's settings routines without range checks;
 * OutlinePenWidth bounds the width when it is drawn.
 */
#include "link_outlines/link_display_settings.h"

#include "frame/settings/settings_record.h"

namespace ombra::wirelamp {

using frame::IntegerKey;

LinkDisplaySettings gLinkDisplaySettings = {};

namespace {

// At first: version 12, outlines off, button shown.
constexpr auto kLinkDisplayKeys = frame::SectionKeys<LinkDisplaySettings>(
    {.version = 12, .state = 0, .button = 1},
    IntegerKey("choice", &LinkDisplaySettings::choice, 0),
    IntegerKey("penwidth", &LinkDisplaySettings::penwidth, 1),
    // Black, as choice 0 says: white outlines would not show on a page.
    IntegerKey("red", &LinkDisplaySettings::red, 0),
    IntegerKey("green", &LinkDisplaySettings::green, 0),
    IntegerKey("blue", &LinkDisplaySettings::blue, 0));

}  // namespace

Bool16 ReadLinkDisplaySettings(LinkDisplaySettings* record) {
  return frame::ReadSettingsRecord(kLinkDisplaySection, kLinkDisplayKeys, *record);
}

Bool16 WriteLinkDisplaySettings(const LinkDisplaySettings* record) {
  return frame::WriteSettingsRecord(kLinkDisplaySection, kLinkDisplayKeys, *record);
}

}  // namespace ombra::wirelamp
