/*
 * Reads one key through the plug-in application's profile, and writes one key either the same way
 * or, for the private-profile writer, straight into the settings file.
 */
#include "frame/settings/settings_file.h"

#include "frame/app/plugin_app.h"
#include "platform/profile.h"

namespace ombra::frame {

std::string ReadSettingValue(const char* section, const char* key) {
  return ThePlugInApp().GetProfileString(section, key, nullptr);
}

bool WriteSettingValue(const char* section, const char* key, const std::string& text,
                       SettingsWriter writer) {
  if (writer == SettingsWriter::kPrivateProfileFile) {
    // WritePrivateProfileStringA answers nonzero on success, which becomes true here.
    return WritePrivateProfileStringA(section, key, text.c_str(), kOmbraSettingsFile) != 0;
  }
  return ThePlugInApp().WriteProfileString(section, key, text.c_str()) != 0;
}

}  // namespace ombra::frame
