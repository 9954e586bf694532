/*
 * Keeps the table of session commands, keyed by name and filled by static CommandRegistrars, and
 * runs a command only once its argument count checks out. The Parse*Arg, PlugInTextArg and
 * DialogStepsArg helpers turn script arguments into numbers or Windows-1252 texts. They report bad
 * input as ScriptError, which the runner prints with the script's line.
 */
#include "viewer/session/commands.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <sstream>

#include "platform/whole_numbers.h"
#include "viewer/doc/text_encoding.h"

namespace ombra::viewer {

namespace {

// The command table is filled by the static registrars of the viewer's
// source files when the library loads; it is code, not session state, so
// ResetViewer leaves it alone.
std::map<std::string, CommandInfo>& Table() {
  // A function-local static is made on first use, so registrars in any file can add to it during
  // static initialisation, whatever the order.
  static std::map<std::string, CommandInfo> table;
  return table;
}

}  // namespace

void RegisterCommand(CommandInfo info) {
  std::string name = info.name;
  // A second registration under the same name replaces the first.
  Table()[name] = std::move(info);
}

const CommandInfo* FindCommand(const std::string& name) {
  auto found = Table().find(name);
  return found == Table().end() ? nullptr : &found->second;
}

std::vector<const CommandInfo*> AllCommands() {
  std::vector<const CommandInfo*> all;
  // std::map keeps its keys sorted, so the list comes in name order.
  for (const auto& [name, info] : Table()) all.push_back(&info);
  return all;
}

void RunCommand(const CommandInfo& command, const CommandArgs& args, CommandContext& context) {
  std::size_t counted = args.size();
  // A leading "--doc N" takes two arguments off the count: for {1, 1} with kAfterDocOption, "--doc
  // 2 X" counts as 1. A "--doc" with nothing after it is a usage error.
  if (command.count.option == kAfterDocOption && !args.empty() && args[0] == "--doc") {
    if (args.size() < 2) throw ScriptError("usage: " + command.usage);
    counted -= 2;
  }
  // A max of kAnyCount lets any number of arguments through.
  if (counted < command.count.min || counted > command.count.max) {
    throw ScriptError("usage: " + command.usage);
  }
  command.handler(args, context);
}

long ParseIntArg(const std::string& text, const std::string& what, long low, long high) {
  const platform::WholeNumber number = platform::ParseWholeNumber(text, low, high);
  if (!number.ok) throw ScriptError(what + ": " + number.error);
  return static_cast<long>(number.value);
}

std::string PlugInTextArg(const std::string& utf8, const std::string& what) {
  std::string why;
  std::optional<std::string> text = Utf8To1252Exact(utf8, &why);
  if (!text) throw ScriptError(what + ": " + why);
  return std::move(*text);
}

std::vector<platform::DialogStep> DialogStepsArg(const std::string& utf8, const std::string& what) {
  std::vector<platform::DialogStep> steps;
  std::string error;
  if (!platform::ParseDialogSteps(PlugInTextArg(utf8, what), &steps, &error)) {
    throw ScriptError(what + ": " + Cp1252ToUtf8(error));
  }
  return steps;
}

double ParseNumberArg(const std::string& text, const std::string& what, double low, double high) {
  // strtod also reads blanks, "inf", "nan" and hexadecimal; a person's
  // number here is plain decimal.
  const bool plain = !text.empty() && text.find_first_not_of("0123456789.-+eE") == std::string::npos;
  errno = 0;
  char* end = nullptr;
  const double value = plain ? std::strtod(text.c_str(), &end) : 0.0;
  // The character filter still passes texts such as "1e" or "1-2"; strtod stops early on them and
  // the end check catches it. ERANGE catches overflow such as "1e999" and underflow such as
  // "1e-400".
  if (!plain || end != text.c_str() + text.size() || errno == ERANGE || !std::isfinite(value)) {
    throw ScriptError(what + ": \"" + text + "\" is not a number");
  }
  // Both bounds are inclusive.
  if (value < low || value > high) {
    std::ostringstream range;
    range << what << ": \"" << text << "\" is out of range (" << low << " to " << high << ")";
    throw ScriptError(range.str());
  }
  return value;
}

}  // namespace ombra::viewer
