/*
 * Reads a markdown text line by line, remembering the latest heading. Each fenced block whose
 * first word is "session" becomes an example, named from that heading and its line. An "output"
 * block attaches to the latest example unless that one already has one. Slips are collected as
 * "LINE: why" instead of stopping the read, except a fence never closed. AsShown rewrites a
 * transcript into an example's shape so that equal means matching.
 */
#include "tests/sessions/doc_examples.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace ombra::test {
namespace {

const std::vector<std::string>& SetupWords() {
  static const std::vector<std::string> words{"sample", "no-plugins"};
  return words;
}

// getline drops each "\n" and still returns a last line that has none; an empty text gives no
// lines.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// "### `dump annot [--doc N] PAGE INDEX [KEY]`" at line 512 -> "dump_annot_line_512".
std::string ExampleName(const std::string& heading, int line) {
  std::string name;
  for (const std::string& word : Words(heading)) {
    std::string bare;
    for (const char c : word) {
      if (c != '#' && c != '`') bare += c;
    }
    if (bare.empty()) continue;
    if (!std::all_of(bare.begin(), bare.end(), [](char c) { return std::islower(static_cast<unsigned char>(c)) || c == '-'; })) {
      break;
    }
    std::replace(bare.begin(), bare.end(), '-', '_');
    name += bare + "_";
  }
  return (name.empty() ? std::string("example_") : name) + "line_" + std::to_string(line);
}

bool IsFence(const std::string& line) { return line.rfind("```", 0) == 0; }

}  // namespace

void PrintTo(const DocExample& example, std::ostream* out) { *out << example.name; }

DocExamples ReadDocExamples(const std::string& markdown) {
  DocExamples read;
  const std::vector<std::string> lines = Lines(markdown);
  std::string heading;
  bool outputTaken = true;  // no script yet that an output block could follow
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (line.rfind('#', 0) == 0) {
      heading = line;
      continue;
    }
    if (!IsFence(line)) continue;
    const int at = static_cast<int>(i) + 1;
    std::string body;
    std::size_t end = i + 1;
    while (end < lines.size() && !IsFence(lines[end])) body += lines[end++] + "\n";
    if (end == lines.size()) {
      read.problems.push_back(std::to_string(at) + ": the fence is never closed");
      // Reading stops here, so nothing after an unclosed fence is read.
      break;
    }
    // Fences whose first word is neither "session" nor "output" are skipped whole, body included.
    const std::vector<std::string> info = Words(line.substr(3));
    if (!info.empty() && info[0] == "session") {
      DocExample example{ExampleName(heading, at), heading, at, {info.begin() + 1, info.end()}, body, false, ""};
      for (const std::string& word : example.setup) {
        if (std::find(SetupWords().begin(), SetupWords().end(), word) == SetupWords().end()) {
          // An unknown setup word is reported, but the example is still kept.
          read.problems.push_back(std::to_string(at) + ": unknown setup word \"" + word + "\"");
        }
      }
      read.examples.push_back(std::move(example));
      outputTaken = false;
    } else if (!info.empty() && info[0] == "output") {
      if (outputTaken) {
        read.problems.push_back(std::to_string(at) + ": an output block with no script of its own before it");
      } else {
        // outputTaken is false only after a session example was added, so back() exists.
        read.examples.back().hasOutput = true;
        read.examples.back().output = body;
        outputTaken = true;
      }
    }
    // Skips the body and the closing fence; the loop's ++i then moves past it.
    i = end;
  }
  return read;
}

std::string AsShown(const std::string& shown, const std::string& printed) {
  const std::vector<std::string> pattern = Lines(shown);
  std::vector<std::string> lines = Lines(printed);
  const bool echoShown =
      std::any_of(pattern.begin(), pattern.end(), [](const std::string& line) { return line.rfind("> ", 0) == 0; });
  if (!echoShown) {
    // Echoed commands are dropped from the transcript only when the pattern shows none.
    std::erase_if(lines, [](const std::string& line) { return line.rfind("> ", 0) == 0; });
  }
  std::string result;
  std::size_t at = 0;
  for (std::size_t p = 0; p < pattern.size(); ++p) {
    // At the end, a "..." swallows the rest. Otherwise it jumps to the first later printed line
    // equal to the next pattern line. If none comes, the position stays, so the unmatched lines
    // show after the "..." as drift.
    if (pattern[p] == "...") {
      result += "...\n";
      if (p + 1 == pattern.size()) {
        at = lines.size();
      } else if (pattern[p + 1] != "...") {
        const auto next = std::find(lines.begin() + static_cast<std::ptrdiff_t>(at), lines.end(), pattern[p + 1]);
        if (next != lines.end()) at = static_cast<std::size_t>(next - lines.begin());
      }
    } else if (at < lines.size()) {
      result += lines[at++] + "\n";
    }
  }
  // Printed lines the pattern never reached are appended, so extra output shows up.
  for (; at < lines.size(); ++at) result += lines[at] + "\n";
  return result;
}

}  // namespace ombra::test
