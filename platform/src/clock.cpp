// The local clock, fixed or the system's.
#include "platform/clock.h"

#include <cstdio>

#include "state.h"

namespace platform {

// A fixed clock, when set, replaces the system time for every reader, including GetLocalTime.
std::time_t ClockNow() {
  const std::optional<std::time_t>& fixed = internal::Live().fixedClock;
  return fixed ? *fixed : std::time(nullptr);
}

void SetClock(std::optional<std::time_t> when) { internal::Live().fixedClock = when; }

bool IsClockFixed() { return internal::Live().fixedClock.has_value(); }

std::optional<std::time_t> ParseLocalTime(const std::string& text) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  int consumed = 0;
  // %n records how many characters were read; comparing that with the text's length refuses
  // anything that follows the seconds.
  if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%n", &year, &month, &day, &hour, &minute,
                  &second, &consumed) != 6 ||
      static_cast<std::size_t>(consumed) != text.size()) {
    return std::nullopt;
  }
  std::tm local{};
  local.tm_year = year - 1900;
  local.tm_mon = month - 1;
  local.tm_mday = day;
  local.tm_hour = hour;
  local.tm_min = minute;
  local.tm_sec = second;
  // -1 lets mktime decide whether daylight saving applies at that local time.
  local.tm_isdst = -1;
  std::tm wanted = local;
  const std::time_t when = std::mktime(&local);
  if (when == static_cast<std::time_t>(-1)) return std::nullopt;
  // mktime carries values over (month 13 becomes January): such a date does
  // not exist.
  if (local.tm_year != wanted.tm_year || local.tm_mon != wanted.tm_mon || local.tm_mday != wanted.tm_mday ||
      local.tm_hour != wanted.tm_hour || local.tm_min != wanted.tm_min || local.tm_sec != wanted.tm_sec) {
    return std::nullopt;
  }
  return when;
}

std::string FormatLocalTime(std::time_t when) {
  std::tm local{};
  // A time that cannot be broken down is shown as "?".
  if (localtime_r(&when, &local) == nullptr) return "?";
  // 96 bytes hold the six fields even at the widest values an int can print.
  char text[96];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
  return text;
}

}  // namespace platform

void GetLocalTime(SYSTEMTIME* time) {
  if (time == nullptr) return;
  const std::time_t now = platform::ClockNow();
  std::tm local{};
  if (localtime_r(&now, &local) == nullptr) {
    *time = SYSTEMTIME{};
    return;
  }
  time->wYear = static_cast<WORD>(local.tm_year + 1900);
  time->wMonth = static_cast<WORD>(local.tm_mon + 1);
  time->wDayOfWeek = static_cast<WORD>(local.tm_wday);
  time->wDay = static_cast<WORD>(local.tm_mday);
  time->wHour = static_cast<WORD>(local.tm_hour);
  time->wMinute = static_cast<WORD>(local.tm_min);
  time->wSecond = static_cast<WORD>(local.tm_sec);
  // time_t counts whole seconds, so milliseconds are always 0.
  time->wMilliseconds = 0;
}
