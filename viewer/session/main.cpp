// ombra-viewer: the emulated viewer host. Loads plug-ins, opens documents and
// runs a session script (a file, or standard input).
//
//   ombra-viewer [--plugins DIR] [--settings-dir DIR] [--fresh-settings]
//                [--open PDF]... [--HOST-SETTING VALUE]... [SCRIPT|-]
//
// The host settings are those of viewer/core/host_settings.h, given as
// options (--product Reader, --table AcroView=0x20001, ...), applied in
// order before the plug-ins load. Exit status: 0, 1 after any error of the
// script or of the start or a settings write that failed, 2 for a bad
// command line. --help prints the usage and the options.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/profile.h"
#include "platform/setup.h"
#include "viewer/core/host_error.h"
#include "viewer/core/host_settings.h"
#include "viewer/core/plugin_loader.h"
#include "viewer/core/viewer_state.h"
#include "viewer/doc/documents.h"
#include "viewer/session/script_runner.h"
#include "viewer/session/session_output.h"
#include "viewer/session/settings_file.h"

namespace {

struct Options {
  bool help = false;
  std::string plugins;
  std::string settingsDir;
  bool freshSettings = false;
  std::vector<std::string> documents;
  std::vector<std::pair<std::string, std::string>> hostSettings;
  std::string script = "-";
};

void Usage(std::ostream& out) {
  out << "usage: ombra-viewer [--plugins DIR] [--settings-dir DIR] [--fresh-settings]\n"
         "                    [--open PDF]... [--HOST-SETTING VALUE]... [SCRIPT|-]\n"
         "host settings:\n";
  for (const auto& setting : ombra::viewer::HostSettingList()) {
    out << "  --" << setting.name << ' ' << setting.value << "\n      " << setting.summary << '\n';
  }
  out << "The script is read from standard input when it is - or missing.\n";
}

bool IsHostSetting(const std::string& name) {
  for (const auto& setting : ombra::viewer::HostSettingList()) {
    if (name == setting.name) return true;
  }
  return false;
}

// Throws std::invalid_argument for a bad command line.
Options Parse(int argc, char** argv) {
  Options options;
  bool scriptSeen = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) throw std::invalid_argument(arg + " needs a value");
      return argv[++i];
    };
    if (arg == "--help") {
      options.help = true;
    } else if (arg == "--plugins") {
      options.plugins = value();
    } else if (arg == "--settings-dir") {
      options.settingsDir = value();
    } else if (arg == "--fresh-settings") {
      options.freshSettings = true;
    } else if (arg == "--open") {
      options.documents.push_back(value());
    } else if (arg.rfind("--", 0) == 0 && IsHostSetting(arg.substr(2))) {
      options.hostSettings.emplace_back(arg.substr(2), value());
    } else if (arg == "-" || arg.rfind("-", 0) != 0) {
      if (scriptSeen) throw std::invalid_argument("more than one script: " + arg);
      options.script = arg;
      scriptSeen = true;
    } else {
      throw std::invalid_argument("unknown option " + arg);
    }
  }
  return options;
}

// An empty ombra12.ini in the settings folder.
bool MakeFreshSettings(std::ostream& err) {
  namespace fs = std::filesystem;
  const fs::path path = ombra::viewer::SettingsFilePath();
  std::error_code error;
  fs::create_directories(path.parent_path(), error);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) {
    err << "ombra-viewer: cannot make a fresh settings file " << path.string() << '\n';
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace ombra::viewer;
  Options options;
  try {
    options = Parse(argc, argv);
  } catch (const std::invalid_argument& e) {
    std::cerr << "ombra-viewer: " << e.what() << '\n';
    Usage(std::cerr);
    return 2;
  }
  if (options.help) {
    Usage(std::cout);
    return 0;
  }

  // A settings write that fails is told once a session; the plug-ins go on,
  // and the run ends with status 1.
  // (Static: plug-ins may still write while the program ends.)
  static bool settingsNotSaved = false;
  platform::SetProfileFailureReporter([](const std::string& path, const std::string& why) {
    if (!settingsNotSaved) std::cerr << "ombra-viewer: settings not saved: " << path << ": " << why << '\n';
    settingsNotSaved = true;
  });

  int status = 0;
  if (!options.settingsDir.empty()) platform::SetSettingsFolder(options.settingsDir);
  if (options.freshSettings && !MakeFreshSettings(std::cerr)) status = 1;
  for (const auto& [name, value] : options.hostSettings) {
    try {
      ApplyHostSetting(name, value);
    } catch (const std::invalid_argument& e) {
      std::cerr << "ombra-viewer: " << e.what() << '\n';
      return 2;
    }
  }

  {
    // What the plug-ins show while they load and the documents open is
    // printed like the output of a command.
    SessionOutput shown(std::cout);
    try {
      if (!options.plugins.empty()) LoadPlugInFolder(options.plugins);
    } catch (const HostError& e) {
      std::cerr << "ombra-viewer: " << e.what() << '\n';
      status = 1;
    }
    for (const std::string& document : options.documents) {
      try {
        OpenDocument(document);
      } catch (const HostError& e) {
        std::cerr << "ombra-viewer: " << e.what() << '\n';
        status = 1;
      }
    }
  }

  int scriptStatus = 0;
  if (options.script == "-") {
    scriptStatus = RunScript(std::cin, "<stdin>", std::cout, std::cerr);
  } else {
    std::ifstream script(options.script);
    if (!script) {
      std::cerr << "ombra-viewer: cannot read the script " << options.script << '\n';
      std::istringstream empty;
      RunScript(empty, options.script, std::cout, std::cerr);
      return 1;
    }
    scriptStatus = RunScript(script, options.script, std::cout, std::cerr);
  }
  if (status == 0) status = scriptStatus;
  // The session is over: the documents and the rest of the viewer's state
  // go with the process, not object by object.
  LeaveViewerStateAtExit();
  return status == 0 && settingsNotSaved ? 1 : status;
}
