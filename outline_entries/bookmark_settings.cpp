/*
 * Binds tabsmith's 14-field record to its section's keys and hands the whole table to the frame's
 * read and write routines. Defaults are version 12, state 1, button shown, end-of-line scan (start
 * 1), and 0 for every other key.
 */
#include "outline_entries/bookmark_settings.h"

#include "frame/settings/settings_record.h"

namespace ombra::tabsmith {

using frame::IntegerKey;

BookmarkSettings gBookmarkSettings = {};

namespace {

// Keys are listed in the field order of the record.
constexpr auto kBookmarkKeys = frame::SectionKeys<BookmarkSettings>(
    {.version = 12, .state = 1, .button = 1},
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
    IntegerKey("blue", &BookmarkSettings::blue, 0));

}  // namespace

Bool16 ReadBookmarkSettings(BookmarkSettings* record) {
  return frame::ReadSettingsRecord(kBookmarkSection, kBookmarkKeys, *record);
}

Bool16 WriteBookmarkSettings(const BookmarkSettings* record) {
  return frame::WriteSettingsRecord(kBookmarkSection, kBookmarkKeys, *record);
}

}  // namespace ombra::tabsmith
