#include "frame/settings/setting_values.h"

#include <cstdint>
#include <cstdio>
#include <limits>

namespace ombra::frame {

namespace {
// The blanks a leading integer may follow (those of the C library's atoi).
bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
}  // namespace

Int32 ParseSettingInteger(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  // Accumulate as a 64-bit magnitude, stopping once it is past the 32-bit
  // range so that long digit runs can neither overflow nor wrap.
  constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<Int32>::max()} + 1;
  std::int64_t magnitude = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    if (magnitude <= kLimit) magnitude = magnitude * 10 + (text[i] - '0');
  }
  if (negative) {
    return magnitude >= kLimit ? std::numeric_limits<Int32>::min()
                               : static_cast<Int32>(-magnitude);
  }
  return magnitude >= kLimit ? std::numeric_limits<Int32>::max() : static_cast<Int32>(magnitude);
}

void CopySettingText(std::string_view text, SettingText& field) {
  const std::size_t length = text.size() < kSettingTextSize - 1 ? text.size() : kSettingTextSize - 1;
  text.copy(field, length);
  field[length] = '\0';
}

std::string FormatSettingInteger(Int32 value) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%d", static_cast<int>(value));
  return buffer;
}

std::string SettingTextForWriting(const SettingText& field) {
  std::string text;
  for (std::size_t i = 0; i < kSettingTextSize && field[i] != '\0'; ++i) {
    if (field[i] != '\r' && field[i] != '\n') text.push_back(field[i]);
  }
  return text;
}

}  // namespace ombra::frame
