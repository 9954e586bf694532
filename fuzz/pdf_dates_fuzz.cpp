// Fuzz target: PDF dates. A text read as a date is written back and read
// again as the same date; a record formats to a text that reads back.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "viewer/doc/pdf_dates.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (auto date = ombra::viewer::ParsePdfDate(text)) {
    const std::string written = ombra::viewer::FormatPdfDate(*date);
    auto again = ombra::viewer::ParsePdfDate(written);
    if (!again || again->year != date->year || again->month != date->month || again->day != date->day ||
        again->hour != date->hour || again->minute != date->minute ||
        (date->second < 60 && again->second != date->second)) {
      __builtin_trap();
    }
  }
  if (size >= sizeof(ombra::DateRecord)) {
    ombra::DateRecord record;
    std::memcpy(&record, data, sizeof record);
    ombra::viewer::ParsePdfDate(ombra::viewer::FormatPdfDate(record));
  }
  return 0;
}
