/*
 * Holds the plug-in's one settings record and the key table that maps each field to its name for
 * the section. Reading and writing both go through that table, so the key order here is the order
 * of the section. The leading entry sets version 12, state 1 and button 1. Each named key pairs
 * its field with a value: 1 for start and 0 for the rest.
 */
#include "page_number_links/page_link_settings.h"

#include "frame/settings/settings_record.h"

namespace ombra::threadly {

using frame::IntegerKey;

// All zero until init reads the section into it.
PageLinkSettings gPageLinkSettings = {};

namespace {

constexpr auto kPageLinkKeys = frame::SectionKeys<PageLinkSettings>(
    {.version = 12, .state = 1, .button = 1},
    IntegerKey("start", &PageLinkSettings::start, 1),
    IntegerKey("offset", &PageLinkSettings::offset, 0),
    IntegerKey("destType", &PageLinkSettings::destType, 0),
    IntegerKey("fitType", &PageLinkSettings::fitType, 0),
    IntegerKey("visible", &PageLinkSettings::visible, 0),
    IntegerKey("highlight", &PageLinkSettings::highlight, 0),
    IntegerKey("color", &PageLinkSettings::color, 0),
    IntegerKey("width", &PageLinkSettings::width, 0),
    IntegerKey("style", &PageLinkSettings::style, 0),
    IntegerKey("red", &PageLinkSettings::red, 0),
    IntegerKey("green", &PageLinkSettings::green, 0),
    IntegerKey("blue", &PageLinkSettings::blue, 0));

}  // namespace

Bool16 ReadPageLinkSettings(PageLinkSettings* record) {
  // Answers whatever the frame's reader answers; the record is filled in place.
  return frame::ReadSettingsRecord(kPageLinkSection, kPageLinkKeys, *record);
}

Bool16 WritePageLinkSettings(const PageLinkSettings* record) {
  return frame::WriteSettingsRecord(kPageLinkSection, kPageLinkKeys, *record);
}

}  // namespace ombra::threadly
