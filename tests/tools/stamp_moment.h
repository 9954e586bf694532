// The moment the stamp tests put on the stamp's clock.
#pragma once

#include <ctime>

namespace ombra::test {

// 5 March 2001, 14:07:09 local time: a Monday.
inline std::time_t StampMoment() {
  std::tm t{};
  t.tm_year = 101;
  t.tm_mon = 2;
  t.tm_mday = 5;
  t.tm_hour = 14;
  t.tm_min = 7;
  t.tm_sec = 9;
  t.tm_isdst = -1;
  return std::mktime(&t);
}

}  // namespace ombra::test
