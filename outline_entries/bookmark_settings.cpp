#include "outline_entries/bookmark_settings.h"

#include "frame/settings/settings_record.h"

namespace ombra::tabsmith {

using frame::IntegerKey;
using frame::SettingKey;

BookmarkSettings gBookmarkSettings = {};

namespace {

constexpr SettingKey<BookmarkSettings> kBookmarkKeys[] = {
    IntegerKey("version", &BookmarkSettings::version, 12),
    IntegerKey("state", &BookmarkSettings::state, 1),
    IntegerKey("button", &BookmarkSettings::button, 1),
    IntegerKey("start", &BookmarkSettings::start, 1),
    IntegerKey("offset", &BookmarkSettings::offset, 0),
    IntegerKey("destType", &BookmarkSettings::destType, 0),
    IntegerKey("fitType", &BookmarkSettings::fitType, 0),
    IntegerKey("visible", &BookmarkSettings::visible, 0),
    IntegerKey("color", &BookmarkSettings::color, 0),
    IntegerKey("width", &BookmarkSettings::width, 0),
    IntegerKey("style", &BookmarkSettings::style, 0),
    IntegerKey("red", &BookmarkSettings::red, 0),
    IntegerKey("green", &BookmarkSettings::green, 0),
    IntegerKey("blue", &BookmarkSettings::blue, 0),
};

}  // namespace

Bool16 ReadBookmarkSettings(BookmarkSettings* record) {
  frame::ReadSettingsRecord(kBookmarkSection, kBookmarkKeys, *record);
  return 1;
}

Bool16 WriteBookmarkSettings(const BookmarkSettings* record) {
  frame::WriteSettingsRecord(kBookmarkSection, kBookmarkKeys, *record);
  return 1;
}

}  // namespace ombra::tabsmith
