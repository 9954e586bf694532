#include "page_number_links/page_link_settings.h"

#include "frame/settings/settings_record.h"

namespace ombra::threadly {

using frame::IntegerKey;
using frame::SettingKey;

PageLinkSettings gPageLinkSettings = {};

namespace {

constexpr SettingKey<PageLinkSettings> kPageLinkKeys[] = {
    IntegerKey("version", &PageLinkSettings::version, 12),
    IntegerKey("state", &PageLinkSettings::state, 1),
    IntegerKey("button", &PageLinkSettings::button, 1),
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
    IntegerKey("blue", &PageLinkSettings::blue, 0),
};

}  // namespace

Bool16 ReadPageLinkSettings(PageLinkSettings* record) {
  frame::ReadSettingsRecord(kPageLinkSection, kPageLinkKeys, *record);
  return 1;
}

Bool16 WritePageLinkSettings(const PageLinkSettings* record) {
  frame::WriteSettingsRecord(kPageLinkSection, kPageLinkKeys, *record);
  return 1;
}

}  // namespace ombra::threadly
