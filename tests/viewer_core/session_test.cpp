// Session scripts: splitting lines, errors with their line numbers and the
// exit status, the commands for menus, toolbar, alerts and host settings,
// and ombra-viewer run end to end.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "tests/fixtures/raw_pdf.h"
#include "platform/message_box.h"
#include "platform/profile.h"
#include "tests/support/files_and_programs.h"
#include "tests/support/replacement_watch.h"
#include "tests/support/viewer_test.h"
#include "viewer/core/op_impls.h"
#include "viewer/session/commands.h"
#include "viewer/session/script_runner.h"
#include "viewer/session/session_output.h"

#ifndef PROBE_PLUGIN_DIR
#error "PROBE_PLUGIN_DIR must name the folder of the probe plug-ins"
#endif

namespace ombra {
namespace {

using Words = std::vector<std::string>;

TEST(SplitCommandLine, BlanksQuotesAndEscapes) {
  const std::pair<const char*, Words> cases[] = {
      {"menu Extensions/Ombra/Glintlist", {"menu", "Extensions/Ombra/Glintlist"}},
      {"  echo   a\tb  ", {"echo", "a", "b"}},
      {"menu \"Help/About Plug-ins/About Glintlist...\"", {"menu", "Help/About Plug-ins/About Glintlist..."}},
      {"echo \"say \\\"hi\\\"\" \"back\\\\slash\"", {"echo", "say \"hi\"", "back\\slash"}},
      {"echo \"\"", {"echo", ""}},
      {"answer set 1000 \"abc\"; press OK", {"answer", "set", "1000", "abc", ";", "press", "OK"}},
      {"", {}},
  };
  for (const auto& [line, words] : cases) {
    EXPECT_EQ(viewer::SplitCommandLine(line), words) << line;
  }
  // An unclosed quote and text straight after a closing quote are both errors.
  EXPECT_THROW(viewer::SplitCommandLine("echo \"open"), viewer::ScriptError);
  EXPECT_THROW(viewer::SplitCommandLine("echo \"a\"b"), viewer::ScriptError);
}

TEST(ParseIntArg, DecimalAndHexadecimal) {
  EXPECT_EQ(viewer::ParseIntArg("10", "n"), 10);
  EXPECT_EQ(viewer::ParseIntArg("-5", "n"), -5);
  EXPECT_EQ(viewer::ParseIntArg("0x20001", "n"), 0x20001);
  // Only digits with an optional leading minus, or hex after 0x, are accepted; a leading blank, a
  // plus sign, a doubled minus or a value beyond int throw.
  for (const char* bad : {"", "x", "12abc", " 1", "+1", "--1", "99999999999999999999"}) {
    EXPECT_THROW(viewer::ParseIntArg(bad, "n"), viewer::ScriptError) << bad;
  }
}

class SessionTest : public test::ViewerTest {};

TEST_F(SessionTest, ErrorsNameTheirLineAndTheScriptGoesOn) {
  const test::SessionRun run = test::RunSession(
      "# a comment\n"
      "\n"
      "echo one\n"
      "frobnicate\n"
      "menu Extensions/Nothing\n"
      "modifiers twelve\n"
      "echo \"unterminated\n"
      "echo two\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            "test.session:4: unknown command \"frobnicate\"\n"
            "test.session:5: menu Extensions/Nothing: no item \"Nothing\" in menu \"Extensions\"\n"
            "test.session:6: modifiers: \"twelve\" is not a whole number\n"
            "test.session:7: unterminated quoted argument\n");
  EXPECT_NE(run.out.find("> echo one\none\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("> echo two\ntwo\n"), std::string::npos) << run.out;
}

// Every command checks its argument count from what it registered: one word
// too few or too many is "usage: " with its usage, before the command does
// anything; the script goes on. Subcommands (`dump TOPIC`, `annot WHAT`) are
// checked the same way, and a leading "--doc N" is not counted where the
// command takes it.
TEST_F(SessionTest, EveryCommandChecksItsArgumentCount) {
  for (const viewer::CommandInfo* command : viewer::AllCommands()) {
    SCOPED_TRACE(command->name);
    std::vector<std::size_t> wrong;
    // A command with no minimum gets only the over-long case, and one with no maximum gets only
    // the short case.
    if (command->count.min > 0) wrong.push_back(command->count.min - 1);
    if (command->count.max != viewer::kAnyCount) wrong.push_back(command->count.max + 1);
    for (const std::size_t n : wrong) {
      std::string line = command->name;
      for (std::size_t i = 0; i < n; ++i) line += " 1";
      // A subcommand's own name counts as the dispatcher's first word.
      const std::string script = line + "\necho after\n";
      const test::SessionRun run = test::RunSession(script);
      // The usage error comes before the command runs, and the following echo shows the script
      // went on.
      EXPECT_EQ(run.err, "test.session:1: usage: " + command->usage + "\n") << line;
      EXPECT_NE(run.out.find("> echo after\nafter\n"), std::string::npos) << run.out;
    }
  }
  const test::SessionRun doc = test::RunSession("annot remove --doc 1 1\nannot remove --doc\n");
  EXPECT_EQ(doc.err,
            "test.session:1: usage: annot remove [--doc N] PAGE INDEX\n"
            "test.session:2: usage: annot remove [--doc N] PAGE INDEX\n");
}

TEST_F(SessionTest, ACleanScriptExitsWithZeroAndQuitEndsIt) {
  const test::SessionRun run = test::RunSession("echo a\nquit\necho b\nfrobnicate\n");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "> echo a\na\n> quit\n");
}

// A command's settings writes (keys of several sections, records) are seen
// by every read while it runs and replace the file once, when it ends, even
// when it ends in a script error; `show settings` then shows them.
TEST_F(SessionTest, ACommandsSettingsWritesReplaceTheFileOnceAtItsEnd) {
  // Registered only once, because the command list outlives a single test.
  if (viewer::FindCommand("write-two-sections") == nullptr) {
    viewer::RegisterCommand({"write-two-sections", "write-two-sections", {0, 0}, "(test) writes two sections, then fails",
                             [](const viewer::CommandArgs&, viewer::CommandContext& c) {
                               // Both writes go to one file in two sections; the read sees the
                               // first one while the file itself is still empty.
                               WritePrivateProfileString("One", "a", "1", "ombra12.ini");
                               WritePrivateProfileString("Two", "b", "2", "ombra12.ini");
                               char value[8];
                               GetPrivateProfileString("One", "a", "", value, sizeof value, "ombra12.ini");
                               c.out << "read " << value << ", file \"" << test::ReadSettingsFile() << "\"\n";
                               // The error ends the command, and the writes still replace the file
                               // at that point.
                               throw viewer::ScriptError("failed on purpose");
                             }});
  }
  const std::string file = test::SettingsFilePath();
  // Watches the settings file's folder and counts how many times the file is replaced.
  test::ReplacementWatch watch(file.substr(0, file.rfind('/')), file.substr(file.rfind('/') + 1));
  const test::SessionRun run = test::RunSession("write-two-sections\n");
  EXPECT_EQ(run.out, "> write-two-sections\nread 1, file \"\"\n");
  EXPECT_EQ(run.err, "test.session:1: failed on purpose\n");
  // Two writes but one replacement of the file.
  EXPECT_EQ(watch.Count(), 1);
  EXPECT_EQ(test::ReadSettingsFile(), "[One]\na=1\n\n[Two]\nb=2\n");
}

TEST_F(SessionTest, MenuCommandsOnThePlugInsItems) {
  viewer::LoadPlugInFolder(PROBE_PLUGIN_DIR);
  const test::SessionRun run = test::RunSession(
      "plugins\n"
      "menu-state Extensions/A\n"
      "menu Extensions/A\n"
      "menu Extensions\n"
      "menu Help/About Plug-ins\n");
  EXPECT_EQ(run.status, 1);
  // Plug-ins are numbered from 1 in folder order: garbage 1, no_main 2, probe_a 3.
  EXPECT_NE(run.out.find("3 probe_a.api loaded name=Probe_A version=0x20000\n"), std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("Extensions/A: enabled, not marked\n"), std::string::npos) << run.out;
  EXPECT_EQ(run.err,
            "test.session:4: menu Extensions: \"Extensions\" is not a path of a menu and an item\n"
            "test.session:5: menu Help/About Plug-ins: the item holds a submenu\n");
}

TEST_F(SessionTest, LoadReportsEveryFileThatDidNotLoad) {
  const std::string dir = PROBE_PLUGIN_DIR;
  const test::SessionRun run = test::RunSession(
      "load " + dir + "/garbage.api\n"
      "load " + dir + "/probe_a.api\n"
      "load " + dir + "/probe_a.api\n"
      "load " + dir + "\n"
      "load " + dir + "/no-such.api\n");
  EXPECT_EQ(run.status, 1);
  // The system's reason (dlerror) is given as it stands.
  const std::string why = viewer::PlugIns()[0].detail;
  EXPECT_EQ(why.rfind(dir + "/garbage.api: ", 0), 0u) << why;
  const std::string garbage = "garbage.api: not loadable (" + why + ")";
  // Plug-in 2 because the failed garbage.api took number 1.
  const std::string again = "probe_a.api: already loaded (the same file as plug-in 2, " + dir + "/probe_a.api)";
  EXPECT_EQ(run.err,
            "test.session:1: load " + dir + "/garbage.api: " + garbage + "\n"
            "test.session:3: load " + dir + "/probe_a.api: " + again + "\n"
            "test.session:4: load " + dir + ": " + garbage +
            "; no_main.api: not loadable (the library has no PlugInMain); " + again + "\n"
            "test.session:5: no file or folder " + dir + "/no-such.api\n");
  EXPECT_EQ(test::MenuItemTitles("Extensions"), (std::vector<std::string>{"A", "B"}));
}

TEST_F(SessionTest, WhatThePlugInsShowIsPrintedUnderTheCommand) {
  viewer::LoadPlugInFolder(PROBE_PLUGIN_DIR);
  // The plug-ins' messages from quit are indented under the quit command that caused them.
  const test::SessionRun run = test::RunSession("echo bye\nquit\n");
  EXPECT_EQ(run.out,
            "> echo bye\nbye\n> quit\n"
            "  message \"quit A\"\n  message \"quit B\"\n"
            "  message \"unload A\"\n  message \"unload B\"\n");
}

// What a person reads is UTF-8: the plug-ins' Windows-1252 texts in alerts
// and in the platform's message boxes are converted when printed.
TEST_F(SessionTest, AlertsAndMessageBoxesArePrintedInUtf8) {
  std::ostringstream out;
  {
    // Output is captured into out while shown exists, and the block ends it before out is read.
    viewer::SessionOutput shown(out);
    // With no answer queued the alert answers 1.
    viewer::impl::AcroView::ShowAlert(1, "\x93Quoted\x94 costs \x80" "5", "\x84OK", nullptr, nullptr, 0);
    MessageBox(nullptr, "caf\xE9 \x96 na\xEFve", "\x91Note\x92", MB_OK);
  }
  EXPECT_EQ(out.str(),
            "  alert icon=1 \"\u201CQuoted\u201D costs \u20AC5\" [\u201EOK] -> 1\n"
            "  message box \"\u2018Note\u2019\": \"caf\u00E9 \u2013 na\u00EFve\" [OK] -> OK (unanswered)\n");
}

TEST_F(SessionTest, AlertsAreAnsweredFromTheQueueAndPrinted) {
  const test::SessionRun run = test::RunSession(
      "alert-answer 2\n"
      "alert-answer 9\n"
      "show alerts\n");
  EXPECT_EQ(run.status, 1);
  // An answer outside 1 to 3 is refused and not queued.
  EXPECT_EQ(run.err, "test.session:2: alert-answer: \"9\" is out of range (1 to 3)\n");
  EXPECT_NE(run.out.find("no alerts"), std::string::npos);
}

TEST_F(SessionTest, HostSettingsChangeMidScript) {
  const test::SessionRun run = test::RunSession(
      "host product Reader\n"
      "host table Win=0x20000\n"
      "host toolbar-room 3\n"
      "host frobs 1\n"
      "show host\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "test.session:4: unknown host setting \"frobs\"\n");
  // Setting the Win table leaves the AcroView table at its default of 0x20002.
  for (const char* line : {"product Reader\n", "table Win=0x20000\n", "toolbar-room 3\n",
                           "table AcroView=0x20002\n"}) {
    EXPECT_NE(run.out.find(line), std::string::npos) << line << " in\n" << run.out;
  }
}

// `show host` shows every setting the `host` command changes, those left at
// their defaults and those holding no value ("none") as well as the others.
TEST_F(SessionTest, ShowHostShowsEverySetting) {
  // The listing is the fresh default of every host setting, in this order.
  const test::SessionRun fresh = test::RunSession("show host\n");
  EXPECT_EQ(fresh.err, "");
  EXPECT_EQ(fresh.out,
            "> show host\n"
            "product Exchange\ncan-edit 1\nproperty none\nviewer-version 3.0\n"
            "table Core=0x20000\ntable AcroSupport=0x20002\ntable Cos=0x20002\ntable PDModel=0x20002\n"
            "table AcroView=0x20002\ntable Win=0x20002\nhost-version 0x20000\ntoolbar-room 16\n"
            "alert-answer none\nmodifiers 0\nextensions-menu 1\nprefs-item 1\ntools-menu 1\nclock system\n"
            "notification-error 0\nscreen 1024x768\ndpi 96\nprinter none\nprint-dir none\nclipboard-held 0\n"
            "progress-monitor on\nwindow-fail none\nfail none\n");

  const test::SessionRun set = test::RunSession(
      "host property Title=Mine\n"
      "alert-answer 2\n"
      "host alert-answer 3\n"
      "host notification-error 5\n"
      "show host\n");
  EXPECT_EQ(set.err, "");
  // Each queued alert answer is listed on its own line, in the order queued.
  for (const char* lines : {"\nproperty Title=Mine\nviewer-version", "\nalert-answer 2\nalert-answer 3\nmodifiers",
                            "\nnotification-error 5\n"}) {
    EXPECT_NE(set.out.find(lines), std::string::npos) << lines << " in\n" << set.out;
  }
}

// A bad value names the setting, or the command of the setting's own name.
TEST_F(SessionTest, BadHostSettingValuesNameTheSetting) {
  const struct {
    const char* line;
    const char* error;
  } cases[] = {
      {"host dpi 9", "host setting dpi: \"9\" is out of range (48 to 480)"},
      {"host table Foo=1", "host setting table: \"Foo\" is not a table name"},
      {"host table Core=", "host setting table: \"Core=\" names no version"},
      {"host screen 800", "host setting screen: \"800\" is not WIDTHxHEIGHT"},
      {"host clock noon", "host setting clock: \"noon\" is not a local time \"YYYY-MM-DD hh:mm:ss\" or system"},
      {"host fail X=1", "host setting fail: \"X=1\" names no host operation (Table.Name)"},
      {"host prefs-item maybe", "host setting prefs-item: \"maybe\" is not 0 or 1"},
      {"host property =x", "host setting property: \"=x\" is not KEY=TEXT"},
      {"host modifiers x", "host setting modifiers: \"x\" is not a whole number"},
      {"modifiers x", "modifiers: \"x\" is not a whole number"},
      {"alert-answer 0", "alert-answer: \"0\" is out of range (1 to 3)"},
      {"host frobs 1", "unknown host setting \"frobs\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const test::SessionRun run = test::RunSession(std::string(c.line) + "\n");
    EXPECT_EQ(run.err, std::string("test.session:1: ") + c.error + "\n");
  }
}

TEST_F(SessionTest, ShowMenusAndToolbarPrintTheTrees) {
  const test::SessionRun run = test::RunSession("show menus\nshow toolbar\n");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("[4] \"Extensions\" name=Extensions\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("  [3] \"Preferences...\" name=Prefs\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("[6] endToolsGroup separator\n"), std::string::npos) << run.out;
}

// ombra-viewer as a program: options, the script from a file, the exit status.
using ProgramRun = test::CommandRun;

// `prepare` may put things into the settings folder before the run.
ProgramRun RunViewer(const std::string& arguments, const std::string& script,
                     const std::function<void(const std::filesystem::path&)>& prepare = {}) {
  namespace fs = std::filesystem;
  // One folder per process, reused by every call and removed after each run, so runs in the same
  // process must not overlap.
  const fs::path dir = fs::temp_directory_path() / ("ombra-viewer-test-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  // The settings folder is made here only when prepare needs to put something in it.
  if (prepare) {
    fs::create_directories(dir / "settings");
    prepare(dir / "settings");
  }
  const fs::path scriptPath = dir / "run.session";
  // The temporary stream is flushed and closed at the end of the statement, before the viewer
  // reads the script.
  std::ofstream(scriptPath) << script;
  const std::string command = std::string(OMBRA_BUILD_DIR) + "/bin/ombra-viewer --settings-dir " +
                              (dir / "settings").string() + " " + arguments + " " +
                              scriptPath.string() + " 2>&1";
  // The settings-dir option comes first, then the caller's options, then the script path.
  const ProgramRun run = test::RunCommand(command);
  fs::remove_all(dir);
  return run;
}

TEST(OmbraViewer, RunsAScriptWithPlugInsAndQuitsAtItsEnd) {
  const ProgramRun run = RunViewer(std::string("--plugins ") + PROBE_PLUGIN_DIR + " --fresh-settings",
                                   "plugins\nmenu Extensions/B\nshow settings\n");
  EXPECT_EQ(run.status, 0) << run.out;
  // probe_b is plug-in 4, after garbage, no_main and probe_a.
  EXPECT_NE(run.out.find("4 probe_b.api loaded name=Probe_B"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("settings/ombra12.ini"), std::string::npos) << run.out;
}

TEST(OmbraViewer, ScriptErrorsAndBadOptionsGiveANonZeroStatus) {
  const ProgramRun bad = RunViewer("", "echo fine\nmenu File/Nothing\n");
  EXPECT_EQ(bad.status, 1);
  EXPECT_NE(bad.out.find("run.session:2: menu File/Nothing: no item \"Nothing\" in menu \"File\""),
            std::string::npos)
      << bad.out;
  // Bad options exit with 2 and script errors with 1.
  EXPECT_EQ(RunViewer("--no-such-option", "").status, 2);
  EXPECT_EQ(RunViewer("--table Nope=1", "").status, 2);
  const ProgramRun refused = RunViewer(std::string("--plugins ") + PROBE_PLUGIN_DIR +
                                           " --table AcroView=0x20001",
                                       "plugins\n");
  // A plug-in refusing its handshake is not a script error, so the status stays 0.
  EXPECT_EQ(refused.status, 0);
  EXPECT_NE(refused.out.find("3 probe_a.api handshake refused"), std::string::npos) << refused.out;
}

TEST_F(SessionTest, ALineHoldingANulByteIsAScriptError) {
  // The explicit lengths keep the embedded NUL: "echo one" is 8 characters, plus the NUL and
  // "junk" makes 13, and "open x.pdf" is 10, making 15.
  for (const std::string& line : {std::string("echo one\0junk", 13), std::string("open x.pdf\0junk", 15)}) {
    SCOPED_TRACE(line.substr(0, line.find('\0')));
    const test::SessionRun run = test::RunSession("echo before\n" + line + "\necho after\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "test.session:2: the line holds a NUL byte\n");
    // Neither command before the NUL runs, yet the line after it still does.
    EXPECT_EQ(run.out.find("one"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("x.pdf"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("after"), std::string::npos) << run.out;
  }
}

TEST(OmbraViewer, HelpPrintsTheUsageAndTheOptions) {
  const ProgramRun run = RunViewer("--help", "");
  EXPECT_EQ(run.status, 0) << run.out;
  // The output has to start with the usage line, not just contain it.
  EXPECT_EQ(run.out.rfind("usage: ombra-viewer", 0), 0u) << run.out;
  EXPECT_NE(run.out.find("--host-version"), std::string::npos) << run.out;
}

// Settings that cannot be written: one warning naming the file and the
// reason, the plug-ins go on, and the run ends with status 1.
TEST(OmbraViewer, SettingsThatCannotBeSavedAreToldOnce) {
  const ProgramRun run = RunViewer(
      std::string("--plugins ") + OMBRA_PLUGIN_DIR,
      "answer check 1013 off; press OK\nmenu Edit/Ombra Prefs/Scribbet...\n"
      "answer check 1013 on; press OK\nmenu Edit/Ombra Prefs/Scribbet...\necho still here\n",
      [](const std::filesystem::path& settings) { std::filesystem::create_directory(settings / "ombra12.ini"); });
  EXPECT_EQ(run.status, 1) << run.out;
  const std::string warning = "ombra-viewer: settings not saved: ";
  const std::size_t first = run.out.find(warning);
  ASSERT_NE(first, std::string::npos) << run.out;
  // The warning names the file and why it cannot be read.
  EXPECT_NE(run.out.find("ombra12.ini: cannot read it: it is a folder\n", first), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find(warning, first + 1), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("still here"), std::string::npos) << run.out;
}

// The documents still open at the end are taken apart at exit, after
// others were closed or refused: the program ends without a crash.
TEST(OmbraViewer, ExitsCleanlyWithDocumentsOpenAfterOthersClosedOrRefused) {
  namespace fs = std::filesystem;
  const std::string sample = std::string(OMBRA_BUILD_DIR) + "/examples/sample.pdf";
  // The page tree's Kids points at 2 0 R, the same reference the catalog gives for Pages.
  const fs::path looped = fs::temp_directory_path() / ("ombra-looped-" + std::to_string(::getpid()) + ".pdf");
  fixtures::WriteRawPdf({"<< /Type /Catalog /Pages 2 0 R >>",
                         "<< /Type /Pages /Kids [2 0 R] /Count 1 >>"},
                        looped.string());
  struct Case {
    const char* name;
    std::string script;
  };
  const Case cases[] = {
      {"closed, then opened again", "open " + sample + "\nclose\nopen " + sample + "\n"},
      {"words read, closed, opened again",
       "open " + sample + "\ndump words 1\nclose\nopen " + sample + "\ndump words 1\n"},
      {"refused, then a good one", "open " + looped.string() + "\nopen " + sample + "\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ProgramRun run = RunViewer("", c.script);
    EXPECT_NE(run.out.find("opened sample.pdf"), std::string::npos) << run.out;
    // Only the case whose name begins with 'r' has an open that fails, so only it ends with status
    // 1.
    EXPECT_EQ(run.status, c.name[0] == 'r' ? 1 : 0) << run.out;
  }
  fs::remove(looped);
}

}  // namespace
}  // namespace ombra
