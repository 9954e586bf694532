// The rules of the date dialog's six fields, apart from the dialog: leap
// years, the last day of a month, reading a typed number, and the 12-hour
// clock of the hour field with its AM/PM indicator.
#pragma once

#include <optional>
#include <string>

#include "frame/host/host_api.h"

namespace ombra::glintlist {

// Divisible by 4 and either not by 100 or by 400; the year is taken as a
// signed 16-bit number.
bool IsLeapYear(Int32 year);

// 29 or 28 for February by IsLeapYear; 31 for months 1, 3, 5, 7, 8, 10, 12;
// 30 for any other number.
Int32 LastDayOfMonth(Int32 month, Int32 year);

// The leading decimal integer of a typed text, after optional blanks and a
// sign; a text without digits reads 0. Values beyond 32 bits saturate.
Int32 ReadTypedNumber(const std::string& text);

// The text as a whole signed number (blanks around it allowed), or nullopt.
std::optional<Int32> WholeNumber(const std::string& text);

// The 24-hour hour of a typed 12-hour number: with "PM" below 12 it gains
// 12, with "AM" above 11 it loses 12, otherwise it stays.
Int32 HourFrom12(Int32 typed, const std::string& ampm);

// The 12-hour number shown for a 24-hour hour, and its indicator: 12 and
// above "PM" (hour - 12, but 12 for 12), below "AM" (the hour, but 12 for 0).
Int32 HourTo12(Int32 hour, std::string* ampm);

}  // namespace ombra::glintlist
