// Session script commands of ombra-viewer.
//
// A script is one command a line: a name, then arguments separated by blanks
// (an argument may be double-quoted to hold blanks). Each subsystem of the
// viewer registers its commands with a static CommandRegistrar in its own
// source file; docs/session-commands.md lists them all with an example each.
#pragma once

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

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

struct CommandInfo {
  std::string name;
  std::string usage;    // for example "open PATH"
  std::string summary;  // one line
  CommandHandler handler;
};

void RegisterCommand(CommandInfo info);
const CommandInfo* FindCommand(const std::string& name);
std::vector<const CommandInfo*> AllCommands();

struct CommandRegistrar {
  explicit CommandRegistrar(CommandInfo info) { RegisterCommand(std::move(info)); }
};

// Argument helpers that throw ScriptError with a clear message.
void ExpectArgs(const CommandArgs& args, std::size_t min, std::size_t max, const std::string& usage);
long ParseIntArg(const std::string& text, const std::string& what);
double ParseNumberArg(const std::string& text, const std::string& what);

}  // namespace ombra::viewer
