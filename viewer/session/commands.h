// Session script commands of ombra-viewer.
//
// A script is one command a line: a name, then arguments separated by blanks
// (an argument may be double-quoted to hold blanks). Each subsystem of the
// viewer registers its commands with a static CommandRegistrar in its own
// source file; docs/session-commands.md lists them all with an example each.
#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/scripted_user.h"

namespace ombra::viewer {

struct CommandContext {
  std::ostream& out;      // what the command prints
  int line;               // 1-based line number in the script
  std::string rest;       // the line after the command's name, as written
};

using CommandArgs = std::vector<std::string>;
using CommandHandler = std::function<void(const CommandArgs& args, CommandContext& context)>;

// A script error: the runner prints "<script>:<line>: <message>", and the
// run ends with a non-zero exit status.
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// How many arguments a command takes: RunCommand checks the count before
// the handler runs, so a handler may index args[0] .. args[min - 1]. A count
// outside [min, max] is the script error "usage: " followed by the command's
// usage. With kAfterDocOption a leading "--doc N" is not counted (the
// handler takes it off itself).
inline constexpr std::size_t kAnyCount = SIZE_MAX;
enum ArgOption { kNoOption, kAfterDocOption };
struct ArgCount {
  std::size_t min = 0;
  std::size_t max = kAnyCount;
  ArgOption option = kNoOption;
};

struct CommandInfo {
  std::string name;
  std::string usage;    // for example "open PATH"
  ArgCount count;       // for example {1, 1}
  std::string summary;  // one line
  CommandHandler handler;
};

void RegisterCommand(CommandInfo info);
const CommandInfo* FindCommand(const std::string& name);
std::vector<const CommandInfo*> AllCommands();

// Runs a command's handler after checking its argument count. The script
// runner runs every command through it, and so do the commands that hand
// their arguments on to a subcommand (`dump TOPIC`, `annot WHAT`).
void RunCommand(const CommandInfo& command, const CommandArgs& args, CommandContext& context);

struct CommandRegistrar {
  explicit CommandRegistrar(CommandInfo info) { RegisterCommand(std::move(info)); }
};

// Argument helpers that throw ScriptError with a clear message (the runner
// adds the script's name and line).

// Every whole-number argument of every command is read here: decimal or
// 0x-hexadecimal, an optional '-', nothing else (platform/whole_numbers.h),
// within [low, high] (by default the range of a 32-bit Int32). Anything else
// is a script error naming `what`, e.g.
//   page: "4294967298" is out of range (1 to 2147483647)
// Give the range the command can take, so that the value always fits the
// type it goes into:
//   const Int32 page = ParseIntArg(args[0], "page", 1, INT32_MAX) - 1;
long ParseIntArg(const std::string& text, const std::string& what, long low = INT32_MIN,
                 long high = INT32_MAX);

// Every text of a script that meets the plug-ins' own texts is read here: a
// window's caption, a menu path, a toolbar button's name, text typed into a
// control, a settings file's section, key and value, an annotation's title.
// Scripts are UTF-8 and the plug-ins speak Windows-1252, so the text is
// converted (viewer/doc/text_encoding.h); a character the code page cannot
// hold, or a text that is not UTF-8, is a script error naming `what`:
//   menu: "✓" (U+2713) is not in Windows-1252
// File names are not such texts: they are the system's bytes, kept as written.
std::string PlugInTextArg(const std::string& utf8, const std::string& what);

// The scripted user's steps of `answer` and `window` (ParseDialogSteps of
// platform/scripted_user.h), their texts read as PlugInTextArg reads them.
std::vector<platform::DialogStep> DialogStepsArg(const std::string& utf8, const std::string& what);

// A real number (zoom, page-space coordinate): decimal with an optional
// fraction and exponent, finite, within [low, high] (by default what a Fixed
// can hold).
double ParseNumberArg(const std::string& text, const std::string& what, double low = -32767.0,
                      double high = 32767.0);

}  // namespace ombra::viewer
