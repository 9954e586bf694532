// The heading texts of the list's text export: the date line and the query
// line that states the filters in force.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "annotation_list/annot_list_settings.h"
#include "frame/host/host_api.h"

namespace ombra::glintlist {

// A subtype name as the Type popup's items and the query line show it:
// "Text" is "Note"; a name holding "VELK" shows what follows the first
// "VELK" without one "_" right after it ("VELK_scribbet" is "scribbet");
// any other name stands whole.
std::string ShortTypeName(std::string_view subtype);

// The export's default file name: the window title up to its first ".".
std::string ExportFileName(const std::string& title);

// "Date exported:  MM/DD/YY, hh:mm:ss AM\r\n" for a moment (year counted from
// 1900, brought to 100 or less by taking off hundreds; the hour on the
// 12-hour clock as the row texts show it: 00:15 is 12:15 AM, noon 12 PM).
std::string ExportDateLine(const DateRecord& now);

// "Query:  " + type + ", " + page + ", " + information + date, for the
// settings, the front document's page count and the subtype name the type
// filter names (nullopt when `typeChoice` names no entry: the empty text).
// The contains texts are read from the settings file. No length limit.
std::string BuildQueryLine(const AnnotListSettings& settings, Int32 pageCount,
                           const std::optional<std::string>& subtype);

}  // namespace ombra::glintlist
