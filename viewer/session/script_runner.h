// The session script runner of ombra-viewer.
//
// A script is read line by line. Blank lines and lines whose first non-blank
// character is `#` are skipped. Every other line is echoed as "> line" and
// run as a command (viewer/session/commands.h). What the command prints, and
// every alert, note and dialog shown while it runs, follows the echo.
//
// Errors (unknown command, bad argument, missing or disabled menu item, a
// failure the command reports) print "<script>:<line>: <message>" on the
// error stream; the script goes on with its next line, and the run answers
// exit status 1. `quit` ends the script (the lines after it are not run);
// the end of the script quits too unless told otherwise.
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace ombra::viewer {

struct ScriptOptions {
  bool quitAtEnd = true;  // notification 1 and the unload procedures at the end
};

// Runs a script; answers the exit status (0, or 1 after any error).
int RunScript(std::istream& in, const std::string& scriptName, std::ostream& out,
              std::ostream& err, const ScriptOptions& options = {});

// Splits a command line into words: blanks separate words; a word may be
// double-quoted to hold blanks, with \" and \\ inside the quotes. Throws
// ScriptError for an unterminated quote.
std::vector<std::string> SplitCommandLine(const std::string& line);

// Runs one line as the session does (echo, command, errors); answers false
// on a script error. For RunScript and tests.
bool RunScriptLine(const std::string& text, std::ostream& out, std::ostream& err);

}  // namespace ombra::viewer
