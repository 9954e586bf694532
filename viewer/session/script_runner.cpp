#include "viewer/session/script_runner.h"

#include <exception>

#include "platform/modeless.h"
#include "platform/profile.h"
#include "viewer/core/plugin_loader.h"
#include "viewer/core/viewer_state.h"
#include "viewer/session/commands.h"
#include "viewer/session/session_output.h"
#include "viewer/session/session_state.h"
#include "viewer/view/pdf_messages.h"

namespace ombra::viewer {

std::vector<std::string> SplitCommandLine(const std::string& line) {
  std::vector<std::string> words;
  std::size_t i = 0;
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (i < line.size()) {
    while (i < line.size() && blank(line[i])) ++i;
    if (i >= line.size()) break;
    std::string word;
    if (line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        const char c = line[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
          word += line[i++];
        } else {
          word += c;
        }
      }
      if (!closed) throw ScriptError("unterminated quoted argument");
      // A step separator may follow a quoted text at once: answer set 1000 "abc"; press OK
      if (i < line.size() && !blank(line[i]) && line[i] != ';') {
        throw ScriptError("a quoted argument must end a word");
      }
    } else {
      while (i < line.size() && !blank(line[i])) word += line[i++];
    }
    words.push_back(std::move(word));
  }
  return words;
}

bool RunScriptLine(const std::string& text, std::ostream& out, std::ostream& err) {
  SessionState& session = Session();
  auto report = [&](const std::string& message) {
    out.flush();
    err << session.scriptName << ':' << session.line << ": " << message << '\n';
    err.flush();
    ++Session().errors;
    return false;
  };
  // poppler's messages about the documents the command read: one line per
  // document, after the command's own output.
  const PdfMessageReport pdfMessages(err);
  // A NUL byte would cut the line short for everything that reads it as C
  // text (paths, names): the whole line is refused.
  if (text.find('\0') != std::string::npos) return report("the line holds a NUL byte");
  out << "> " << text << '\n';
  try {
    std::vector<std::string> words = SplitCommandLine(text);
    if (words.empty()) return true;
    const CommandInfo* command = FindCommand(words[0]);
    if (command == nullptr) return report("unknown command \"" + words[0] + "\" (help lists the commands)");
    const CommandArgs args(words.begin() + 1, words.end());
    const std::size_t name = text.find(words[0]) + words[0].size();
    const std::size_t rest = text.find_first_not_of(" \t", name);
    CommandContext context{out, session.line, rest == std::string::npos ? "" : text.substr(rest)};
    SessionOutput shown(out);
    // The settings the command writes (several keys, records, plug-ins)
    // replace each file once, when it ends (platform/profile.h).
    const platform::ProfileWriteScope oneReplacementPerFile;
    try {
      RunCommand(*command, args, context);
    } catch (...) {
      // What the command invalidated before it failed is painted as well.
      platform::PaintPendingWindows();
      throw;
    }
    // What the command invalidated is painted now that it has ended.
    platform::PaintPendingWindows();
    return true;
  } catch (const ScriptError& e) {
    return report(e.what());
  } catch (const std::exception& e) {
    return report(std::string("the command failed: ") + e.what());
  }
}

int RunScript(std::istream& in, const std::string& scriptName, std::ostream& out,
              std::ostream& err, const ScriptOptions& options) {
  {
    SessionState& session = Session();
    session.scriptName = scriptName;
    session.line = 0;
    session.quit = false;
    session.errors = 0;
  }
  std::string text;
  while (!Session().quit && std::getline(in, text)) {
    ++Session().line;
    if (!text.empty() && text.back() == '\r') text.pop_back();
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos || text[first] == '#') continue;
    RunScriptLine(text.substr(first), out, err);
  }
  if (options.quitAtEnd && !Session().quit) {
    SessionOutput shown(out);
    const platform::ProfileWriteScope oneReplacementPerFile;
    const PdfMessageReport pdfMessages(err);
    QuitViewer();
    Session().quit = true;
  }
  out.flush();
  return Session().errors == 0 ? 0 : 1;
}

}  // namespace ombra::viewer
