// The rules of the date dialog's six fields, apart from the dialog: the
// table of the fields with their ranges, leap years, the last day of a
// month, reading a typed number, and the 12-hour clock of the hour field
// with its AM/PM indicator.
#pragma once

#include <optional>
#include <string>

#include "frame/host/host_api.h"

namespace ombra::glintlist {

// Controls of the date dialog (template 127).
inline constexpr int kYearField = 1013;
inline constexpr int kMonthField = 1014;
inline constexpr int kDayField = 1015;
inline constexpr int kHourField = 1017;
inline constexpr int kMinuteField = 1018;
inline constexpr int kSecondField = 1019;
inline constexpr int kAmPmField = 1020;

// The high end of the day field: the last day of the month that the month
// and year name.
inline constexpr Int32 kMonthsLastDay = 0;

// One date field: its control, the range of its values, the digits it is
// written with (leading zeros) and the message that refuses a value
// outside the range. One table serves the normaliser that runs when the
// field loses the focus, the arrow buttons (which wrap at the ends of the
// range) and the checks of OK.
struct DateField {
  int id;
  Int32 low;
  Int32 high;  // kMonthsLastDay for the day
  int width;
  // Word for word the system's own; in the day's, %d stands for its last day.
  const char* message;
  // Month and day are only written back in their standard form when they
  // lose the focus; the other fields are checked then too.
  bool checkedOnLeaving;
};

// The fields in the order OK checks them and the dialog normalises them
// when it opens. The hour's range is that of the 24-hour clock; its message
// says 1 to 24 all the same.
enum DateFieldIndex { kMonthEntry, kDayEntry, kYearEntry, kHourEntry, kMinuteEntry, kSecondEntry };
inline constexpr DateField kDateFields[] = {
    {kMonthField, 1, 12, 2, "You entered an invalid month. Please enter a number between 1 and 12.", false},
    {kDayField, 1, kMonthsLastDay, 2, "You entered an invalid day. Please enter a number between 1 and %d.", false},
    {kYearField, 1900, 9999, 4, "You entered an invalid year. Please enter a number between 1900 and 9999.", true},
    {kHourField, 0, 23, 2, "You entered an invalid hour. Please enter a number between 1 and 24.", true},
    {kMinuteField, 0, 59, 2, "You entered an invalid minute. Please enter a number between 0 and 59.", true},
    {kSecondField, 0, 59, 2, "You entered an invalid second. Please enter a number between 0 and 59.", true},
};

// The field of a control, or null for any other control.
const DateField* FindDateField(int id);

// The high end of the field's range for the month and year given.
Int32 DateFieldHigh(const DateField& field, Int32 month, Int32 year);

// Whether the value lies in the field's range, its high end `high`.
bool InDateFieldRange(const DateField& field, long long value, Int32 high);

// The field's message for its high end `high`.
std::string DateFieldMessage(const DateField& field, Int32 high);

// A value as the field shows it: decimal with leading zeros to its width.
std::string DateFieldText(const DateField& field, Int32 value);

// A stepped value wrapped into the field's range: above `high` it becomes
// the low end, below the low end it becomes `high`.
Int32 WrapDateFieldValue(const DateField& field, long long value, Int32 high);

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
