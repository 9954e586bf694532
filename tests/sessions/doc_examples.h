// The examples of docs/session-commands.md, as the test of that document's
// examples reads them (the convention is described at the top of the
// document):
//
//   ```session sample
//   dump held
//   ```
//   prints
//   ```output
//   held: memory blocks 0, ...
//   ```
//
// A fenced block opened by "```session" is a script; the words after
// "session" say what the viewer has before the script runs ("sample": the
// sample document is open; "no-plugins": no plug-in is loaded). The next
// fenced "```output" block before another script, if any, is what the
// script prints.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace ombra::test {

struct DocExample {
  std::string name;                // a test name: the section's command and the line
  std::string heading;             // the heading of the section the example is in
  int line = 0;                    // the line of its "```session" fence (1 is the first)
  std::vector<std::string> setup;  // the words after "session"
  std::string script;
  bool hasOutput = false;
  std::string output;
};

// An example as a failing test names it: its name.
void PrintTo(const DocExample& example, std::ostream* out);

// Every example of a markdown text, in order, and what keeps a fence from
// being read as one ("LINE: why": a fence left open, an output block with no
// script before it or a second one after the same script, a setup word the
// test does not know), so that a slip of the document's form does not drop
// an example unnoticed.
struct DocExamples {
  std::vector<DocExample> examples;
  std::vector<std::string> problems;
};
DocExamples ReadDocExamples(const std::string& markdown);

// What `printed` (a whole transcript) looks like written the way `shown`
// writes it: where `shown` has a line "...", the lines of `printed` up to the
// one that matches the line after the "..." (the first such) become one
// "..." line, and a "..." at the end stands for the rest; where `shown` has
// no line that starts with "> " (no echoed command), the echoed commands of
// `printed` are left out first. So `printed` is what `shown` shows exactly
// when the result equals `shown`, and otherwise the two differ only where
// the transcript drifted (a diff of the two shows how).
std::string AsShown(const std::string& shown, const std::string& printed);

}  // namespace ombra::test
