// The plug-ins' shared settings file as the session shows it.
#pragma once

#include <string>

#include "frame/settings/settings_file.h"

namespace ombra::viewer {

// The full path of the settings file (its name is the plug-ins' own,
// frame::kOmbraSettingsFile) in the platform's settings folder.
std::string SettingsFilePath();

// "[settings file PATH]" and the file's lines, or a line saying it does
// not exist.
std::string SettingsFileText();

}  // namespace ombra::viewer
