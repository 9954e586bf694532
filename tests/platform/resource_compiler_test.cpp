// The resource script language and the ombra-rc tool: faults are reported
// with the file and line, and a bad script fails the tool.
#include <sys/wait.h>

#include <cstdio>
#include <map>

#include "platform_test.h"
#include "resource_script.h"

namespace {

// One parse case: a test name, the script handed to the parser as t.rc, and the exact error text
// it must produce.
struct ScriptCase {
  const char* name;
  const char* script;
  const char* error;  // "" for a good script
};

class ScriptTest : public ::testing::TestWithParam<ScriptCase> {};

// The reader lambda serves names only from the in-memory map and answers false for any other name,
// which the MissingInclude case expects to come out as "cannot read included file".
TEST_P(ScriptTest, ReportsFaultsWithFileAndLine) {
  const ScriptCase& c = GetParam();
  std::map<std::string, std::string> files = {
      {"t.rc", c.script}, {"ids.h", "#pragma once\n#define IDD_X 5 // five\n/* #define no */\n"}, {"bad.h", "#define\n"}};
  platform::rc::Script script;
  std::string error;
  bool ok = platform::rc::ParseScript(
      "t.rc",
      [&](const std::string& name, std::string* contents) {
        auto found = files.find(name);
        if (found == files.end()) return false;
        *contents = found->second;
        return true;
      },
      &script, &error);
  // Success and message are checked separately: ok must be true exactly when no error is expected,
  // and the error must match byte for byte, file and line prefix included, and be empty on
  // success.
  EXPECT_EQ(ok, std::string(c.error).empty());
  EXPECT_EQ(error, c.error);
}

// The last argument turns each case's name field into its test name, so the names must be unique
// and usable as identifiers.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptTest,
    ::testing::Values(
        ScriptCase{"Good", "#include \"ids.h\"\nIDD_X DIALOG 0, 0, 10, 10\nBEGIN\n  PUSHBUTTON \"OK\", IDOK, 0, 0, 1, 1\nEND\n", ""},
        ScriptCase{"MissingComma", "1 DIALOG 0, 0, 10, 10\nBEGIN\n  PUSHBUTTON \"OK\" 1, 0, 0, 1, 1\nEND\n",
                   "t.rc:3: expected ',', found '1'"},
        ScriptCase{"UnknownSymbol", "1 DIALOG 0, 0, 10, 10\nSTYLE WS_BOGUS\nBEGIN\nEND\n",
                   "t.rc:2: unknown symbol WS_BOGUS"},
        ScriptCase{"UnknownClass", "1 DIALOG 0,0,10,10\nBEGIN\n  CONTROL \"x\", 5, \"Slider\", 0, 0, 0, 1, 1\nEND\n",
                   "t.rc:3: unknown control class \"Slider\""},
        ScriptCase{"UnknownControl", "1 DIALOG 0,0,10,10\nBEGIN\n  SCROLLBAR 5, 0, 0, 1, 1\nEND\n",
                   "t.rc:3: unknown control statement 'SCROLLBAR'"},
        ScriptCase{"DuplicateBitmap", "1 BITMAP \"a.bmp\"\n1 BITMAP \"b.bmp\"\n", "t.rc:2: duplicate bitmap 1"},
        ScriptCase{"MissingEnd", "1 DIALOG 0,0,10,10\nBEGIN\n", "t.rc:2: missing END of dialog 1"},
        ScriptCase{"UnterminatedString", "STRINGTABLE\nBEGIN\n  1 \"abc\nEND\n", "t.rc:3: unterminated string"},
        ScriptCase{"MissingInclude", "#include \"missing.h\"\n", "t.rc:1: cannot read included file \"missing.h\""},
        ScriptCase{"FaultInAHeader", "#include \"bad.h\"\n", "bad.h:1: #define needs a name"},
        ScriptCase{"InitForMissingDialog", "5 DLGINIT\nBEGIN\n  3, \"x\"\nEND\n",
                   "t.rc:1: DLGINIT for a missing dialog 5"},
        ScriptCase{"InitForAButton", "5 DIALOG 0,0,9,9\nBEGIN\n PUSHBUTTON \"b\", 3, 0,0,1,1\nEND\n5 DLGINIT\nBEGIN\n 3, \"x\"\nEND\n",
                   "t.rc:5: DLGINIT of dialog 5: control 3 is not a combo or list box of the dialog"},
        ScriptCase{"UnsupportedType", "1 RCDATA \"x.bin\"\n", "t.rc:1: unsupported resource type RCDATA"},
        ScriptCase{"DuplicateIcon", "1 ICON \"a.ico\"\n1 ICON \"b.ico\"\n", "t.rc:2: duplicate icon 1"},
        ScriptCase{"IconControlWithoutIcon", "1 DIALOG 0,0,10,10\nBEGIN\n  ICON 106, -1, 0, 0, 18, 20\nEND\n",
                   "t.rc:3: ICON control names a missing icon 106"},
        ScriptCase{"UnsupportedDirective", "#error stop\n", "t.rc:1: unsupported directive #error"},
        ScriptCase{"NoSize", "1 DIALOG 0, 0, 0, 10\nBEGIN\nEND\n", "t.rc:1: dialog 1 has no size"},
        ScriptCase{"SelfReferringSymbol", "#define A A\n1 DIALOG 0, 0, A, 10\nBEGIN\nEND\n",
                   "t.rc:1: symbol definitions nested too deeply"}),
    [](const auto& info) { return std::string(info.param.name); });

// Runs the built tool at OMBRA_RC_PATH as a separate process on files in the test's directory.
class ResourceCompilerTest : public PlatformTest {
 protected:
  // Writes the script to t.rc, runs the tool with input and output paths, hands back whatever it
  // wrote to stderr, and returns the exit code, or -1 when the process did not exit normally.
  int Compile(const std::string& script, std::string* errors) {
    WriteFile("t.rc", script);
    std::string command = std::string(OMBRA_RC_PATH) + " " + PathOf("t.rc") + " " + PathOf("out.cpp") + " 2>" +
                          PathOf("errors.txt");
    // std::system runs the command through the shell, so the 2> redirection takes effect; its
    // result is a wait status, which WIFEXITED and WEXITSTATUS decode.
    int status = std::system(command.c_str());
    *errors = ReadFile("errors.txt");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
};

// Each bad script must end the tool with status 1, print one message carrying the script's full
// path and line, and leave out.cpp empty.
TEST_F(ResourceCompilerTest, BadScriptFailsWithFileAndLine) {
  struct Case {
    const char* script;
    const char* message;
  };
  for (const Case& c : {Case{"\n\n1 DIALOG 0, 0, 10, 10\nSTYLE NOPE\nBEGIN\nEND\n", "/t.rc:4: unknown symbol NOPE\n"},
                        Case{"1 BITMAP \"nothere.bmp\"\n", "/t.rc:1: cannot read bitmap file \"nothere.bmp\"\n"},
                        Case{"\n2 BITMAP \"t.rc\"\n", "/t.rc:2: bitmap \"t.rc\": not a bitmap file (no BM header)\n"},
                        Case{"3 CURSOR \"t.rc\"\n",
                             "/t.rc:1: cursor \"t.rc\": not a cursor file (neither a Windows cursor nor "
                             "ombra-cursor text)\n"},
                        Case{"4 ICON \"t.rc\"\n",
                             "/t.rc:1: icon \"t.rc\": not an icon file (neither a Windows icon nor "
                             "ombra-icon text)\n"}}) {
    std::string errors;
    EXPECT_EQ(Compile(c.script, &errors), 1) << c.script;
    // Dropping the last character of PathOf("") and joining it to a message that starts with
    // "/t.rc" gives the script path as the tool prints it.
    EXPECT_EQ(errors, PathOf("").substr(0, PathOf("").size() - 1) + c.message);
    // A failed run must leave nothing readable in out.cpp.
    EXPECT_TRUE(ReadFile("out.cpp").empty());
  }
}

// The registration carries the script's files and the list of its bitmaps,
// cursors and icons with their keys (names in upper case) and files.
TEST_F(ResourceCompilerTest, GoodScriptBecomesARegistration) {
  std::string errors;
  // pin.cur is a one by one cursor in the text format with hotspot 0,0, so both cursor lines of
  // the script can be read.
  WriteFile("pin.cur", "ombra-cursor\nsize 1 1\nhotspot 0 0\nX\n");
  // Cursor 7 is keyed by number and Pin by name, and both use the same file, which therefore has
  // one slot in the file table.
  EXPECT_EQ(Compile("STRINGTABLE\nBEGIN\n  1 \"a\"\nEND\n7 CURSOR \"pin.cur\"\nPin CURSOR \"pin.cur\"\n", &errors),
            0)
      << errors;
  std::string out = ReadFile("out.cpp");
  EXPECT_NE(out.find("platform::RegisterModuleResources(\n        platform::ThisModule(),"), std::string::npos)
      << out;
  // The script itself is embedded as file 0, next to the files it names.
  EXPECT_NE(out.find("{\"t.rc\", kFile0, "), std::string::npos) << out;
  EXPECT_NE(out.find("{\"pin.cur\", kFile1, "), std::string::npos) << out;
  // A numbered resource is stored with its number and a null name, a named one with 0 and its name
  // in upper case; the last field is the file index, here 1 for pin.cur, and an empty {} closes
  // the table. The string table adds no entry.
  EXPECT_NE(out.find("{platform::ResourceKind::kCursor, 7, nullptr, 1},\n"
                     "    {platform::ResourceKind::kCursor, 0, \"PIN\", 1},\n"
                     "    {},\n"),
            std::string::npos)
      << out;
  // The counts are two files and two entries; the closing {} is not counted.
  EXPECT_NE(out.find("platform::ResourceBundle{kFiles, 2, kEntries, 2}"), std::string::npos) << out;
  // The generated definitions must sit in an anonymous namespace.
  EXPECT_NE(out.find("namespace {"), std::string::npos);
}

}  // namespace
