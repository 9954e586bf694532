// The plug-ins' shared settings file as the session shows it.
#pragma once

#include <string>

namespace ombra::viewer {

inline constexpr const char kSettingsFileName[] = "ombra12.ini";

// The full path of ombra12.ini in the platform's settings folder.
std::string SettingsFilePath();

// "[settings file PATH]" and the file's lines, or a line saying it does
// not exist.
std::string SettingsFileText();

}  // namespace ombra::viewer
