// ombra-viewer: the emulated viewer host. Loads plug-ins, opens documents and
// runs a session script (a file, or standard input).
//
//   ombra-viewer [--plugins DIR]... [--settings-dir DIR [--fresh-settings]]
//                [--open PDF]... [--HOST-SETTING VALUE]... [SCRIPT|-]
//
// The host settings are those of viewer/core/host_settings.h, given as
// options (--product Reader, --table AcroView=0x20001, ...), applied in
// order before the plug-ins load. Exit status: 0, 1 after any error of the
// script or of the start (a plug-in that did not load, a document that did
// not open) or a settings write that failed, 2 for a bad command line
// (nothing is run then: a script that cannot be read is one).
// -h or --help prints the usage and the options.
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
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
  std::vector<std::string> plugInFolders;
  std::string settingsDir;
  bool freshSettings = false;
  std::vector<std::string> documents;
  std::vector<std::pair<std::string, std::string>> hostSettings;
  std::string script = "-";
};

void Usage(std::ostream& out) {
  out << "usage: ombra-viewer [--plugins DIR]... [--settings-dir DIR [--fresh-settings]]\n"
         "                    [--open PDF]... [--HOST-SETTING VALUE]... [SCRIPT|-]\n"
         "  --plugins DIR       loads every *.api of the folder, in file-name order (repeatable,\n"
         "                      folder after folder); one that does not load is an error\n"
         "  --settings-dir DIR  the folder of the settings file ombra12.ini (default\n"
         "                      $XDG_CONFIG_HOME/ombra, else ~/.config/ombra, which other\n"
         "                      programs share)\n"
         "  --fresh-settings    empties DIR/ombra12.ini first; only with --settings-dir\n"
         "  --open PDF          opens a document after the plug-ins loaded (repeatable)\n"
         "  -h, --help          prints this and exits\n"
         "Exit status: 0; 1 after an error of the script, a plug-in or document that did not\n"
         "load or a settings write that failed; 2 for a bad command line (a script that\n"
         "cannot be read is one), when nothing is run.\n"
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
    if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--plugins") {
      options.plugInFolders.push_back(value());
    } else if (arg == "--settings-dir") {
      options.settingsDir = value();
      if (options.settingsDir.empty()) throw std::invalid_argument("--settings-dir needs a folder");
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

// Why --fresh-settings cannot be given alone: the settings file it would
// empty is then the user's own, which other programs' sections share.
std::string FreshSettingsRefusal() {
  return "--fresh-settings needs --settings-dir DIR: it would empty your own settings file " +
         ombra::viewer::SettingsFilePath() + ", which other programs share";
}

// The script file, opened; a script that cannot be read is a bad command
// line (a folder would otherwise read as an empty script).
std::ifstream OpenScript(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  if (error) throw std::invalid_argument("cannot read the script " + path + ": " + error.message());
  if (fs::is_directory(status)) throw std::invalid_argument("the script " + path + " is a folder");
  std::ifstream script(path, std::ios::binary);
  if (!script) throw std::invalid_argument("cannot read the script " + path + ": " + std::strerror(errno));
  return script;
}

// Loads the plug-ins of one --plugins folder; every library that did not
// load is said on one line, as the session command `load` says it.
bool LoadPlugInOption(const std::string& folder, std::ostream& err) {
  using namespace ombra::viewer;
  const std::size_t before = PlugIns().size();
  try {
    LoadPlugInFolder(folder);
  } catch (const HostError& e) {
    err << "ombra-viewer: " << e.what() << '\n';
    return false;
  }
  const std::string refused = PlugInRefusals(before);
  if (refused.empty()) return true;
  err << "ombra-viewer: --plugins " << folder << ": " << refused << '\n';
  return false;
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
  // Nothing runs for a command line refused here: one line, status 2.
  std::ifstream script;
  try {
    if (options.freshSettings && options.settingsDir.empty()) throw std::invalid_argument(FreshSettingsRefusal());
    if (options.script != "-") script = OpenScript(options.script);
  } catch (const std::invalid_argument& e) {
    std::cerr << "ombra-viewer: " << e.what() << '\n';
    return 2;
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
  for (const auto& [name, value] : options.hostSettings) {
    try {
      ApplyHostSetting(name, value);
    } catch (const std::invalid_argument& e) {
      std::cerr << "ombra-viewer: " << e.what() << '\n';
      return 2;
    }
  }
  if (options.freshSettings && !MakeFreshSettings(std::cerr)) status = 1;

  {
    // What the plug-ins show while they load and the documents open is
    // printed like the output of a command.
    SessionOutput shown(std::cout);
    for (const std::string& folder : options.plugInFolders) {
      if (!LoadPlugInOption(folder, std::cerr)) status = 1;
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
    scriptStatus = RunScript(script, options.script, std::cout, std::cerr);
  }
  if (status == 0) status = scriptStatus;
  // The session is over: the documents and the rest of the viewer's state
  // go with the process, not object by object.
  LeaveViewerStateAtExit();
  return status == 0 && settingsNotSaved ? 1 : status;
}
