// The shared settings file "ombra12.ini": reading and writing one key of
// this deliverable's section through the application's profile functions.
#pragma once

#include <string>

namespace ombra::frame {

// The settings file's name, the application object's profile name.
inline constexpr const char kOmbraSettingsFile[] = "ombra12.ini";

// The text of a key (names matched without regard to case), or "" when the
// file, section or key is missing. Reads the application's profile.
std::string ReadSettingValue(const char* section, const char* key);

// How a record is written: through the application's profile writer, or
// (glintlist32) with WritePrivateProfileStringA on "ombra12.ini" directly.
enum class SettingsWriter { kApplicationProfile, kPrivateProfileFile };

// Writes one key; the result is not looked at by the callers (a failed
// write keeps the old file).
bool WriteSettingValue(const char* section, const char* key, const std::string& text,
                       SettingsWriter writer = SettingsWriter::kApplicationProfile);

}  // namespace ombra::frame
