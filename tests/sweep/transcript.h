// A script the sweep gives the viewer, and the transcript it prints back,
// split by command.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace ombra::sweep {

// The script's name in the viewer's error lines ("case:12: ...").
inline constexpr const char kScriptName[] = "case";

// The commands of a script, in order; a command's position is its index.
// The sweep's own dumps are told apart from the scenario's commands: a dump
// may fail (dump view without a document) without that being anybody's
// fault.
class Script {
 public:
  std::size_t Add(const std::string& command) { return Push(command, false); }
  std::size_t AddDump(const std::string& command) { return Push(command, true); }
  const std::vector<std::string>& Commands() const { return commands_; }
  bool IsDump(std::size_t command) const { return dumps_[command]; }
  std::string Text() const;

 private:
  std::size_t Push(const std::string& command, bool dump) {
    commands_.push_back(command);
    dumps_.push_back(dump);
    return commands_.size() - 1;
  }
  std::vector<std::string> commands_;
  std::vector<bool> dumps_;
};

// What the viewer printed for a script: the lines after each command's
// echo ("> command") up to the next echo, and its error lines by command.
struct Transcript {
  std::vector<std::vector<std::string>> output;  // by command index
  std::vector<std::vector<std::string>> errors;  // by command index
  std::vector<std::string> otherErrors;          // error lines of no command
  std::size_t commandsRun = 0;                   // echoes seen

  bool Ran(std::size_t command) const { return command < commandsRun; }
};

Transcript SplitTranscript(const Script& script, const std::string& out, const std::string& err);

}  // namespace ombra::sweep
