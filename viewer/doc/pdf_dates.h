// PDF dates ("D:YYYYMMDDHHmmSSOHH'mm'") and the host's DateRecord.
//
// A DateRecord counts years from 1900 (97 for 1997, 100 for 2000); dates
// that other software wrote may carry the full year. A record year below
// 1900 is years since 1900 (negative before 1900), one from 1900 on is a
// full year (FullYear); writing always writes the full year, so files stay
// right for every PDF reader.
//
// Reading gives every stored four-digit year the record year that reads
// back as that same year:
//   0000..0999  taken as it is: an old writer's years since 1900 (0097 is
//               1997);
//   1000..3799  years since 1900 (1850 gives -50, 2001 gives 101);
//   3800..9999  the full year (years since 1900 would read back as a full
//               year from 1900 on, another date).
// So every date a file can hold reads as a date, in order (a later date has
// a larger record), and is written back as it was; only a text that is not
// a date (no four-digit year, a month, day or time out of range) reads as
// no date.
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
