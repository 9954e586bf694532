// PDF dates ("D:YYYYMMDDHHmmSSOHH'mm'") and the host's DateRecord.
//
// A DateRecord counts years from 1900 (97 for 1997, 100 for 2000). Reading
// answers every stored date that way: a stored year from 1900 on loses 1900,
// a stored year below 1900 (a writer that put the years since 1900 into the
// file) is taken as it is. Writing takes a record year below 1900 as years
// since 1900 and one from 1900 on as a full year, and always writes the full
// year, so files stay right for every PDF reader.
//
// So a record carries the stored years 1900 to 3799 and, as years since 1900,
// those below 1000. Any other year (1000 to 1899, 3800 to 9999) would be read
// back or written back as another date: such a text is not a date here (as a
// malformed one), and the stored text is left as it is.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "frame/host/host_api.h"

namespace ombra::viewer {

// The date of a PDF date string (the "D:" prefix and everything after the
// year optional); none for a text that is not a date.
std::optional<DateRecord> ParsePdfDate(std::string_view text);

// "D:YYYYMMDDHHmmSS" of a record, fields clamped to their ranges.
std::string FormatPdfDate(const DateRecord& date);

// The full year a record stands for.
int FullYear(const DateRecord& date);

}  // namespace ombra::viewer
