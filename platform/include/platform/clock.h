// The local clock: the time the system's programs read (Win32 GetLocalTime,
// the C library's time), fixed to a moment of the caller's choice or the
// system's own.
//
// A fixed clock stands still: every reading answers the same moment, so
// stamps, dates and exported texts come out the same from run to run. The
// clock belongs to the live state (ResetForTest puts back the system clock).
#pragma once

#include <ctime>
#include <optional>
#include <string>

#include "platform/api.h"
#include "platform/types.h"

struct SYSTEMTIME {
  WORD wYear;
  WORD wMonth;      // 1 to 12
  WORD wDayOfWeek;  // 0 Sunday to 6 Saturday
  WORD wDay;
  WORD wHour;
  WORD wMinute;
  WORD wSecond;
  WORD wMilliseconds;
};

// The clock's reading as local calendar time.
PLATFORM_API void GetLocalTime(SYSTEMTIME* time);

namespace platform {

// The clock's reading, seconds since the epoch (as std::time answers).
PLATFORM_API std::time_t ClockNow();

// Fixes the clock at `when`; nullopt puts back the system clock.
PLATFORM_API void SetClock(std::optional<std::time_t> when);
PLATFORM_API bool IsClockFixed();

// "YYYY-MM-DD hh:mm:ss" as a moment of local time. Answers nullopt for a
// text of another form or a date or time that does not exist (month 13,
// February 30, hour 24).
PLATFORM_API std::optional<std::time_t> ParseLocalTime(const std::string& text);

// The moment as "YYYY-MM-DD hh:mm:ss" in local time.
PLATFORM_API std::string FormatLocalTime(std::time_t when);

}  // namespace platform
