#include "viewer/doc/pdf_dates.h"

#include <algorithm>
#include <cstdio>

namespace ombra::viewer {

namespace {

// Days since 1970-01-01 of a civil date (proleptic Gregorian calendar).
long DaysFromCivil(long y, unsigned m, unsigned d) {
  y -= m <= 2;
  const long era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<long>(doe) - 719468;
}

// 1 Sunday .. 7 Saturday.
Int16 DayOfWeek(int year, int month, int day) {
  const long days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
  // 1970-01-01 was a Thursday (index 4 counting from Sunday 0).
  long index = (days + 4) % 7;
  if (index < 0) index += 7;
  return static_cast<Int16>(index + 1);
}

bool ReadDigits(std::string_view text, std::size_t& pos, std::size_t count, int& out) {
  if (pos + count > text.size()) return false;
  int value = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const char c = text[pos + i];
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  out = value;
  pos += count;
  return true;
}

// The first full year that years since 1900 cannot carry: from it on, a
// record year counts as a full year (FullYear).
constexpr int kFirstFullRecordYear = 1900 + 1900;

// The record year of a stored four-digit year (the table in the header).
int RecordYear(int stored) {
  if (stored < 1000) return stored;
  return stored < kFirstFullRecordYear ? stored - 1900 : stored;
}

}  // namespace

int FullYear(const DateRecord& date) {
  return date.year < 1900 ? date.year + 1900 : date.year;
}

std::optional<DateRecord> ParsePdfDate(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
  if (text.substr(pos, 2) == "D:") pos += 2;
  int year = 0;
  if (!ReadDigits(text, pos, 4, year)) return std::nullopt;
  int month = 1, day = 1, hour = 0, minute = 0, second = 0;
  // Each further field is optional, but only in order.
  if (ReadDigits(text, pos, 2, month) && ReadDigits(text, pos, 2, day) &&
      ReadDigits(text, pos, 2, hour) && ReadDigits(text, pos, 2, minute)) {
    ReadDigits(text, pos, 2, second);
  }
  if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 60) {
    return std::nullopt;
  }
  DateRecord date{};
  date.year = static_cast<Int16>(RecordYear(year));
  date.month = static_cast<Int16>(month);
  date.day = static_cast<Int16>(day);
  date.hour = static_cast<Int16>(hour);
  date.minute = static_cast<Int16>(minute);
  date.second = static_cast<Int16>(second);
  date.millisecond = 0;
  date.dayOfWeek = DayOfWeek(FullYear(date), month, day);
  date.gmtOffset = 0;
  return date;
}

std::string FormatPdfDate(const DateRecord& date) {
  const int year = std::clamp(FullYear(date), 0, 9999);
  const int month = std::clamp<int>(date.month, 1, 12);
  const int day = std::clamp<int>(date.day, 1, 31);
  const int hour = std::clamp<int>(date.hour, 0, 23);
  const int minute = std::clamp<int>(date.minute, 0, 59);
  const int second = std::clamp<int>(date.second, 0, 59);
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "D:%04d%02d%02d%02d%02d%02d", year, month, day, hour,
                minute, second);
  return buffer;
}

}  // namespace ombra::viewer
