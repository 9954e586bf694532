#include "viewer/session/commands.h"

#include <cerrno>
#include <cstdlib>
#include <limits>
#include <map>

namespace ombra::viewer {

namespace {

// The command table is filled by the static registrars of the viewer's
// source files when the library loads; it is code, not session state, so
// ResetViewer leaves it alone.
std::map<std::string, CommandInfo>& Table() {
  static std::map<std::string, CommandInfo> table;
  return table;
}

}  // namespace

void RegisterCommand(CommandInfo info) {
  std::string name = info.name;
  Table()[name] = std::move(info);
}

const CommandInfo* FindCommand(const std::string& name) {
  auto found = Table().find(name);
  return found == Table().end() ? nullptr : &found->second;
}

std::vector<const CommandInfo*> AllCommands() {
  std::vector<const CommandInfo*> all;
  for (const auto& [name, info] : Table()) all.push_back(&info);
  return all;
}

void ExpectArgs(const CommandArgs& args, std::size_t min, std::size_t max, const std::string& usage) {
  if (args.size() < min || args.size() > max) throw ScriptError("usage: " + usage);
}

long ParseIntArg(const std::string& text, const std::string& what) {
  const bool negative = !text.empty() && text[0] == '-';
  const std::string digits = negative ? text.substr(1) : text;
  const bool hex = digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X');
  if (digits.empty() || digits[0] == '+' || digits[0] == '-' || digits[0] == ' ') {
    throw ScriptError(what + ": \"" + text + "\" is not a number");
  }
  errno = 0;
  char* end = nullptr;
  const unsigned long long magnitude = std::strtoull(digits.c_str(), &end, hex ? 16 : 10);
  if (end == digits.c_str() || *end != '\0' || errno == ERANGE ||
      magnitude > static_cast<unsigned long long>(std::numeric_limits<long>::max())) {
    throw ScriptError(what + ": \"" + text + "\" is not a number");
  }
  const long value = static_cast<long>(magnitude);
  return negative ? -value : value;
}

double ParseNumberArg(const std::string& text, const std::string& what) {
  errno = 0;
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (text.empty() || end == text.c_str() || *end != '\0' || errno == ERANGE) {
    throw ScriptError(what + ": \"" + text + "\" is not a number");
  }
  return value;
}

}  // namespace ombra::viewer
