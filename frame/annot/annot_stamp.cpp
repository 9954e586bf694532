#include "frame/annot/annot_stamp.h"

#include <cstring>

#include "platform/clock.h"

namespace ombra::frame {

namespace {

// The platform's local clock: the system's, or the moment a session fixed.
std::time_t SystemClock() { return platform::ClockNow(); }

StampClock gStampClock = &SystemClock;

}  // namespace

void SetStampClock(StampClock clock) { gStampClock = clock != nullptr ? clock : &SystemClock; }

bool FillDateRecord(std::time_t when, DateRecord* out) {
  std::tm local{};
  // localtime_r answers null for a time it cannot represent; never read
  // through that.
  if (localtime_r(&when, &local) == nullptr) return false;
  out->year = static_cast<Int16>(local.tm_year);
  out->month = static_cast<Int16>(local.tm_mon + 1);
  out->day = static_cast<Int16>(local.tm_mday);
  out->hour = static_cast<Int16>(local.tm_hour);
  out->minute = static_cast<Int16>(local.tm_min);
  out->second = static_cast<Int16>(local.tm_sec);
  out->millisecond = 0;
  out->dayOfWeek = static_cast<Int16>(local.tm_wday + 1);
  out->gmtOffset = 0;
  return true;
}

bool CurrentDateRecord(DateRecord* out) { return FillDateRecord(gStampClock(), out); }

void StampAnnotation(Annot annot, const char* title) {
  char buffer[kStampTitleMax + 1] = {};
  const std::size_t length = title != nullptr ? strnlen(title, kStampTitleMax) : 0;
  if (length > 0) std::memcpy(buffer, title, length);
  PDModel::SetAnnotTitle(annot, buffer, static_cast<Int32>(length));

  DateRecord date{};
  if (CurrentDateRecord(&date)) PDModel::SetAnnotDate(annot, &date);
}

}  // namespace ombra::frame
