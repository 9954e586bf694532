/*
 * Splits the viewer's output for a Script into blocks by command. Standard output is cut at each
 * echo "> command" of the next expected command, and lines before the first echo are dropped.
 * Error lines of the form "case:N: message" go to command N-1, and any other error line goes to
 * otherErrors.
 */
#include "tests/sweep/transcript.h"

#include <sstream>

namespace ombra::sweep {

namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace

std::string Script::Text() const {
  std::string text;
  for (const std::string& command : commands_) text += command + '\n';
  return text;
}

Transcript SplitTranscript(const Script& script, const std::string& out, const std::string& err) {
  const std::vector<std::string>& commands = script.Commands();
  Transcript transcript;
  transcript.output.resize(commands.size());
  transcript.errors.resize(commands.size());
  std::size_t next = 0;
  std::vector<std::string>* current = nullptr;
  for (const std::string& line : Lines(out)) {
    // Echoes are matched only in script order, so a line that looks like a later command's echo
    // stays in the current block. commandsRun counts the echoes seen; it is 3 when output stops
    // before the fourth echo.
    if (next < commands.size() && line == "> " + commands[next]) {
      current = &transcript.output[next++];
    } else if (current != nullptr) {
      current->push_back(line);
    }
  }
  transcript.commandsRun = next;
  // "case:LINE: message", the line counted from 1 (the script has no blank
  // or comment lines).
  const std::string prefix = std::string(kScriptName) + ":";
  for (const std::string& line : Lines(err)) {
    std::size_t number = 0;
    std::size_t end = prefix.size();
    if (line.rfind(prefix, 0) == 0) {
      while (end < line.size() && line[end] >= '0' && line[end] <= '9') {
        number = number * 10 + static_cast<std::size_t>(line[end++] - '0');
      }
    }
    // A line with no number, a number outside 1 to the command count, or no ": " after the number
    // goes to otherErrors, as "case:0: x" or "case:12 x" do.
    if (number >= 1 && number <= commands.size() && line.compare(end, 2, ": ") == 0) {
      transcript.errors[number - 1].push_back(line.substr(end + 2));
    } else {
      transcript.otherErrors.push_back(line);
    }
  }
  return transcript;
}

}  // namespace ombra::sweep
