/*
 * Holds the date dialog's rules apart from any window: calendar arithmetic, parsing of typed
 * numbers, range checks and messages driven by the kDateFields table, wrap-around for stepping,
 * and conversion between the stored 24-hour hour and the shown 12-hour hour with its AM/PM text.
 * The dialog reads control text, passes it through these functions and writes back what they
 * answer.
 */
#include "annotation_list/date_fields.h"

#include <cctype>
#include <climits>
#include <cstdio>

namespace ombra::glintlist {

bool IsLeapYear(Int32 year) {
  // Through the cast, a year beyond 16 bits is judged by its low 16 bits. 2000 is leap (divisible
  // by 400); 1900 is not (divisible by 100 but not 400).
  const Int16 y = static_cast<Int16>(year);
  return y % 4 == 0 && (y % 100 != 0 || y % 400 == 0);
}

Int32 LastDayOfMonth(Int32 month, Int32 year) {
  switch (month) {
    case 2: return IsLeapYear(year) ? 29 : 28;
    case 1: case 3: case 5: case 7: case 8: case 10: case 12: return 31;
    // Any other number, 0 or 13 included, gets 30.
    default: return 30;
  }
}

namespace {

// Reads blanks, a sign and digits from `i`; answers whether a digit came.
bool ReadNumber(const std::string& text, std::size_t& i, long long* value) {
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  bool digits = false;
  long long v = 0;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
    digits = true;
    // Accumulation stops once the magnitude passes INT_MAX + 1, so the long long cannot overflow;
    // later digits are still consumed.
    if (v <= static_cast<long long>(INT_MAX) + 1) v = v * 10 + (text[i] - '0');
    ++i;
  }
  v = negative ? -v : v;
  // "-2147483648" stays INT_MIN, while "99999999999" becomes INT_MAX.
  if (v > INT_MAX) v = INT_MAX;
  if (v < INT_MIN) v = INT_MIN;
  *value = v;
  // Blanks or a bare sign move `i` on but report no digits.
  return digits;
}

}  // namespace

Int32 ReadTypedNumber(const std::string& text) {
  std::size_t i = 0;
  long long value = 0;
  // Trailing text is ignored: "12ab" reads 12, and "ab" reads 0.
  return ReadNumber(text, i, &value) ? static_cast<Int32>(value) : 0;
}

std::optional<Int32> WholeNumber(const std::string& text) {
  std::size_t i = 0;
  long long value = 0;
  if (!ReadNumber(text, i, &value)) return std::nullopt;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  // Anything but blanks after the number rejects the text: "12 " gives 12, "12a" gives nullopt.
  if (i != text.size()) return std::nullopt;
  return static_cast<Int32>(value);
}

const DateField* FindDateField(int id) {
  for (const DateField& field : kDateFields) {
    if (field.id == id) return &field;
  }
  return nullptr;
}

Int32 DateFieldHigh(const DateField& field, Int32 month, Int32 year) {
  // For the day the high end follows month and year: month 2 of 2024 gives 29.
  return field.high == kMonthsLastDay ? LastDayOfMonth(month, year) : field.high;
}

bool InDateFieldRange(const DateField& field, long long value, Int32 high) { return value >= field.low && value <= high; }

std::string DateFieldMessage(const DateField& field, Int32 high) {
  std::string message = field.message;
  const std::size_t number = message.find("%d");
  // Only the first "%d" is replaced; a message without one comes back unchanged.
  if (number != std::string::npos) message.replace(number, 2, std::to_string(high));
  return message;
}

std::string DateFieldText(const DateField& field, Int32 value) {
  char text[16];
  // The `*` takes the width from the table, so 7 in a two-digit field shows "07" and year 5 shows
  // "0005".
  std::snprintf(text, sizeof text, "%0*d", field.width, value);
  return text;
}

Int32 WrapDateFieldValue(const DateField& field, long long value, Int32 high) {
  // Month 13 becomes 1, and day 0 with high 30 becomes 30.
  if (value > high) return field.low;
  if (value < field.low) return high;
  return static_cast<Int32>(value);
}

Int32 HourFrom12(Int32 typed, const std::string& ampm) {
  // 3 with "PM" gives 15, 12 with "PM" stays 12, and 12 with "AM" gives 0.
  if (ampm == "PM" && typed < 12) return typed + 12;
  if (ampm == "AM" && typed > 11) return typed - 12;
  return typed;
}

Int32 HourTo12(Int32 hour, std::string* ampm) {
  if (hour >= 12) {
    *ampm = "PM";
    // 0 shows as 12 AM, 12 as 12 PM and 13 as 1 PM.
    return hour == 12 ? 12 : hour - 12;
  }
  *ampm = "AM";
  return hour == 0 ? 12 : hour;
}

}  // namespace ombra::glintlist
