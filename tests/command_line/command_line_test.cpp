// The command lines of ombra-viewer, ombra-mkpdf and ombra-sweep as a person
// meets them: each program of the build is run with the arguments, and its
// exit status, its error output and what it leaves are checked. A bad
// command line answers one line on the error output and a non-zero status;
// -h and --help print the usage and answer 0. No run touches the settings
// file of the user (HOME is a folder of the case).
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/files_and_programs.h"
#include "tests/support/replaced.h"

namespace ombra {
namespace {

namespace fs = std::filesystem;

// The user's own settings file, shared with another program's section.
const char kUsersSettings[] = "[Mine]\r\nkey=1\r\n";

struct ProgramRun {
  int status = -1;
  std::string out;
  std::string err;
};

// A folder of the case, the run's working folder: home/ is the user's home
// (with its settings file), settings/ a settings folder of the run's own,
// scripts/ a folder, broken/ a plug-in folder whose garbage.api is no
// library, one/ and two/ each one of the build's plug-ins, run.session the
// case's script.
class CaseFolder {
 public:
  CaseFolder(const std::string& name, const std::string& script)
      : path_(fs::temp_directory_path() / ("ombra-command-line-" + std::to_string(::getpid()) + "-" + name)) {
    fs::remove_all(path_);
    fs::create_directories(UsersSettings().parent_path());
    std::ofstream(UsersSettings(), std::ios::binary) << kUsersSettings;
    for (const char* folder : {"settings", "scripts", "broken", "one", "two"}) fs::create_directory(path_ / folder);
    std::ofstream(path_ / "broken" / "garbage.api", std::ios::binary) << "not a shared library\n";
    fs::create_symlink(std::string(OMBRA_PLUGIN_DIR) + "/glintlist32.api", path_ / "one" / "glintlist32.api");
    fs::create_symlink(std::string(OMBRA_PLUGIN_DIR) + "/scribbet32.api", path_ / "two" / "scribbet32.api");
    std::ofstream(path_ / "run.session", std::ios::binary) << script;
  }
  ~CaseFolder() { fs::remove_all(path_); }

  const fs::path& path() const { return path_; }
  fs::path UsersSettings() const { return path_ / "home" / ".config" / "ombra" / "ombra12.ini"; }

  // `line` is a program of the build's bin folder and its arguments;
  // `environment` more variables of its environment ("TMPDIR=x").
  ProgramRun Run(const std::string& line, const std::string& environment) const {
    const std::string command = "cd '" + path_.string() + "' && env -u XDG_CONFIG_HOME HOME='" +
                                (path_ / "home").string() + "' " + environment + " " + OMBRA_BUILD_DIR +
                                "/bin/" + line +
                                " <" + "/dev/null >out.txt 2>err.txt";
    ProgramRun run;
    run.status = test::RunCommand(command).status;
    run.out = test::ReadFileBytes((path_ / "out.txt").string());
    run.err = test::ReadFileBytes((path_ / "err.txt").string());
    return run;
  }

 private:
  fs::path path_;
};

struct Case {
  const char* name;
  const char* line;       // the program and its arguments
  int status;
  // The error output; $CASE stands for the case's folder. With `prefix`, the
  // error output starts with it and is one line.
  std::string err;
  bool prefix = false;
  const char* outStart = "";      // what the output starts with
  const char* script = "";        // run.session
  const char* absent = nullptr;   // a file the run must not leave
  const char* environment = "";   // variables set for the run ("TMPDIR=x")
};

const std::string kSettingNames =
    "product, can-edit, property, viewer-version, table, host-version, toolbar-room, alert-answer, modifiers, "
    "extensions-menu, prefs-item, tools-menu, clock, notification-error, screen, dpi, printer, print-dir, "
    "clipboard-held, progress-monitor, window-fail, fail";

const Case kCases[] = {
    // ombra-viewer
    {"viewer -h", "ombra-viewer -h", 0, "", false, "usage: ombra-viewer"},
    {"viewer --help", "ombra-viewer --help", 0, "", false, "usage: ombra-viewer"},
    {"fresh settings without a settings folder", "ombra-viewer --plugins one --fresh-settings -", 2,
     "ombra-viewer: --fresh-settings needs --settings-dir DIR: it would empty your own settings file "
     "$CASE/home/.config/ombra/ombra12.ini, which other programs share\n"},
    {"fresh settings in a folder of the run", "ombra-viewer --settings-dir settings --fresh-settings run.session", 0,
     "", false, "> show settings\nsettings file settings/ombra12.ini\n", "show settings\n"},
    {"a folder as the script", "ombra-viewer --settings-dir settings --plugins one scripts", 2,
     "ombra-viewer: the script scripts is a folder\n"},
    {"a missing script", "ombra-viewer --settings-dir settings --plugins one nosuch.session", 2,
     "ombra-viewer: cannot read the script nosuch.session: No such file or directory\n"},
    {"a plug-in that does not load", "ombra-viewer --settings-dir settings --plugins broken --plugins one -", 1,
     "ombra-viewer: --plugins broken: garbage.api: not loadable (broken/garbage.api: ", true},
    {"the same plug-in twice", "ombra-viewer --settings-dir settings --plugins one --plugins one -", 1,
     "ombra-viewer: --plugins one: glintlist32.api: already loaded (the same file as plug-in 1, "
     "one/glintlist32.api)\n"},
    {"two plug-in folders", "ombra-viewer --settings-dir settings --plugins one --plugins two run.session", 0, "",
     false,
     "> plugins\n1 glintlist32.api loaded name=VELK_glintroll version=0x20000\n"
     "2 scribbet32.api loaded name=VELK_scribbet version=0x20000\n",
     "plugins\n"},
    {"an unknown command", "ombra-viewer --settings-dir settings run.session", 1,
     "run.session:1: unknown command \"frobnicate\" (help lists the commands)\n", false, "", "frobnicate\n"},
    {"an unknown host setting", "ombra-viewer --settings-dir settings run.session", 1,
     "run.session:1: unknown host setting \"nosuch\" (the settings: " + kSettingNames + ")\n", false, "",
     "host nosuch 1\n"},
    {"dump file on a folder", "ombra-viewer --settings-dir settings run.session", 1,
     "run.session:1: dump file: cannot read \"scripts\": it is a folder\n", false, "> dump file scripts\n",
     "dump file scripts\n"},
    // ombra-mkpdf
    {"mkpdf -h", "ombra-mkpdf -h", 0, "", false, "usage: ombra-mkpdf"},
    {"mkpdf --help", "ombra-mkpdf --help", 0, "", false, "usage: ombra-mkpdf"},
    {"mkpdf lines not a number", "ombra-mkpdf pages 3 out.pdf 10 abc", 2,
     "ombra-mkpdf: the lines per page: \"abc\" is not a whole number\n", false, "", "", "out.pdf"},
    {"mkpdf notes not a number", "ombra-mkpdf pages 3 out.pdf 1x 2", 2,
     "ombra-mkpdf: the notes per page: \"1x\" is not a whole number\n", false, "", "", "out.pdf"},
    {"mkpdf page count with letters", "ombra-mkpdf pages 2abc out.pdf", 2,
     "ombra-mkpdf: the page count: \"2abc\" is not a whole number\n", false, "", "", "out.pdf"},
    {"mkpdf page count out of range", "ombra-mkpdf pages 0 out.pdf", 2,
     "ombra-mkpdf: the page count: \"0\" is out of range (1 to 100000)\n", false, "", "", "out.pdf"},
    {"mkpdf lines out of range", "ombra-mkpdf pages 1 out.pdf 0 101", 2,
     "ombra-mkpdf: the lines per page: \"101\" is out of range (0 to 100)\n", false, "", "", "out.pdf"},
    {"mkpdf mark count not a number", "ombra-mkpdf inks ten out.pdf", 2,
     "ombra-mkpdf: the mark count: \"ten\" is not a whole number\n", false, "", "", "out.pdf"},
    // ombra-sweep (each refused before any scenario runs)
    {"sweep -h", "ombra-sweep -h", 0, "", false, "usage: ombra-sweep"},
    {"sweep --help", "ombra-sweep --help", 0, "", false, "usage: ombra-sweep"},
    {"sweep jobs not a number", "ombra-sweep -j abc", 2, "ombra-sweep: -j: \"abc\" is not a whole number\n"},
    {"sweep no jobs", "ombra-sweep -j 0", 2, "ombra-sweep: -j: \"0\" is out of range (1 to 1024)\n"},
    {"sweep timeout not a number", "ombra-sweep --timeout abc", 2,
     "ombra-sweep: --timeout: \"abc\" is not a whole number\n"},
    {"sweep an unknown scenario", "ombra-sweep --only link_scan --only nosuch", 2,
     "ombra-sweep: --only nosuch: no such scenario in " OMBRA_SWEEP_SCENARIOS "\n"},
    {"sweep a missing plug-in folder", "ombra-sweep --plugins nosuch", 2,
     "ombra-sweep: --plugins nosuch: cannot read the folder: No such file or directory\n"},
    // The work folder: where it cannot be made (a file in its place, a file
    // above it). A folder the user may not write in ends the same way (not
    // tried here: root writes in any folder).
    {"sweep work folder a file", "ombra-sweep --work run.session", 2,
     "ombra-sweep: --work run.session: cannot make the folder run.session: Not a directory\n"},
    {"sweep work folder under a file", "ombra-sweep --work run.session/work", 2,
     "ombra-sweep: --work run.session/work: cannot make the folder run.session/work: Not a directory\n"},
    {"sweep TMPDIR a file", "ombra-sweep", 2,
     "ombra-sweep: TMPDIR run.session: cannot make the folder run.session: Not a directory\n", false, "", "", nullptr,
     "TMPDIR=run.session"},
    {"sweep excluded cases a folder", "ombra-sweep --exclude scripts", 2,
     "ombra-sweep: --exclude scripts: a folder, not a file of case names\n"},
    {"sweep excluded cases missing", "ombra-sweep --exclude nosuch.txt", 2,
     "ombra-sweep: --exclude nosuch.txt: cannot read the file: No such file or directory\n"},
};

TEST(CommandLine, EachCaseAnswersItsStatusAndOneLineAndLeavesTheUsersSettings) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const CaseFolder folder(std::to_string(&c - kCases), c.script);
    const ProgramRun run = folder.Run(c.line, c.environment);
    EXPECT_EQ(run.status, c.status) << run.err;
    const std::string err = test::Replaced(c.err, "$CASE", folder.path().string());
    if (c.prefix) {
      EXPECT_EQ(run.err.rfind(err, 0), 0u) << run.err;
      EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
    } else {
      EXPECT_EQ(run.err, err);
    }
    EXPECT_EQ(run.out.rfind(c.outStart, 0), 0u) << run.out;
    if (c.absent != nullptr) {
      EXPECT_FALSE(fs::exists(folder.path() / c.absent)) << c.absent;
    }
    EXPECT_EQ(test::ReadFileBytes(folder.UsersSettings().string()), kUsersSettings);
  }
}

}  // namespace
}  // namespace ombra
