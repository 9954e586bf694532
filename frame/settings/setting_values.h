// The value rules of the settings file: how a key's text becomes an integer
// or a text field, and how fields are written back.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "frame/host/host_api.h"

namespace ombra::frame {

// A text field of a settings record: at most 255 characters and a zero.
inline constexpr std::size_t kSettingTextSize = 256;
using SettingText = char[kSettingTextSize];

// The leading decimal integer of a value: optional leading blanks, an
// optional sign, then digits. A text that does not start with a number
// gives 0. Values beyond 32 bits saturate at INT32_MIN / INT32_MAX.
Int32 ParseSettingInteger(std::string_view text);

// Copies a value into a text field, cut to 255 characters, zero-terminated.
void CopySettingText(std::string_view text, SettingText& field);

// "%d" of an integer.
std::string FormatSettingInteger(Int32 value);

// A text field as it is written: its text up to the zero, with carriage
// returns and line feeds taken out, so that a value can never split its
// line of the file (and so never reach another key or section).
std::string SettingTextForWriting(const SettingText& field);

}  // namespace ombra::frame
