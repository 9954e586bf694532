/*
 * Resolves the settings file's path in the platform's settings folder and renders the file for the
 * session: a header naming the path, then each line indented and converted from Windows-1252 to
 * UTF-8.
 */
#include "viewer/session/settings_file.h"

#include <fstream>
#include <sstream>

#include "platform/setup.h"
#include "viewer/doc/text_encoding.h"

namespace ombra::viewer {

std::string SettingsFilePath() { return platform::ProfilePath(frame::kOmbraSettingsFile); }

std::string SettingsFileText() {
  const std::string path = SettingsFilePath();
  std::ifstream in(path, std::ios::binary);
  if (!in) return "settings file " + path + " does not exist\n";
  std::ostringstream out;
  out << "settings file " << path << '\n';
  std::string line;
  while (std::getline(in, line)) {
    // A file written with CRLF endings prints without stray carriage returns.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    out << "  " << Cp1252ToUtf8(line) << '\n';
  }
  return out.str();
}

}  // namespace ombra::viewer
