/*
 * Helpers behind the list-window fixture. They load glintlist32, writing an optional settings
 * section first, write the sample and square documents into the settings folder, and run scripts
 * that must print no error. Free functions then cut a session's printed output into the last
 * command's output, the last list state, the annotation lines and occurrence counts.
 */
#include "tests/annotation_list/list_session.h"

#include <regex>
#include <sstream>

#include "tests/fixtures/pdf_fixtures.h"

namespace ombra::test {

void ListSessionTest::LoadList(const std::string& settings) {
  // The section header is put in front of the given lines; an empty `settings` writes no file at
  // all.
  if (!settings.empty()) WriteSettingsFile("[Glintlist 1.2]\n" + settings);
  LoadPlugIn("glintlist32");
}

std::string ListSessionTest::PathOf(const std::string& name) const { return SettingsFolder() + "/" + name; }

std::string ListSessionTest::Sample() {
  const std::string path = PathOf("sample.pdf");
  fixtures::WritePdf(fixtures::SampleDocument(), path);
  return path;
}

std::string ListSessionTest::Squares(int count) {
  fixtures::DocSpec spec;
  spec.pages.resize(1);
  for (int i = 0; i < count; ++i) {
    fixtures::AnnotSpec square;
    square.subtype = "Square";
    // Squares are laid out 50 to a row, 10 points apart and 8 by 8 each. For example, square 51
    // gets i % 50 = 1 and i / 50 = 1, so it sits at (20,20)-(28,28).
    square.rect = fixtures::Box{10.0 + i % 50 * 10, 10.0 + i / 50 * 10, 18.0 + i % 50 * 10, 18.0 + i / 50 * 10};
    square.date = "D:19990101000000";
    spec.pages[0].annots.push_back(square);
  }
  const std::string path = PathOf("squares-" + std::to_string(count) + ".pdf");
  fixtures::WritePdf(spec, path);
  return path;
}

std::string ListSessionTest::Run(const std::string& script) {
  const SessionRun run = RunSession(script);
  EXPECT_EQ(run.err, "") << run.out;
  return run.out;
}

std::string OutputOf(const std::string& out, const std::string& command) {
  const std::size_t at = out.rfind("> " + command);
  if (at == std::string::npos) return "";
  const std::size_t start = out.find('\n', at);
  if (start == std::string::npos) return "";
  const std::size_t end = out.find("\n> ", start);
  // start + 1 skips the command's own line. The length end - start also takes the newline before
  // the next "> ", so the output keeps its last line end.
  return out.substr(start + 1, end == std::string::npos ? std::string::npos : end - start);
}

std::string ListState(const std::string& out) {
  static const std::regex kList("items ([0-9]+) top [0-9]+ (sel \\[[^\\]]*\\] data \\[[^\\]]*\\])");
  std::smatch match;
  std::string last;
  // Each match overwrites `last`, so only the final list state printed is answered.
  for (auto it = std::sregex_iterator(out.begin(), out.end(), kList); it != std::sregex_iterator(); ++it)
    last = "items " + (*it)[1].str() + " " + (*it)[2].str();
  return last;
}

std::string Annotations(const std::string& out) {
  std::istringstream lines(OutputOf(out, "dump annotations"));
  static const std::regex kPage("page ([0-9]+): [0-9]+");
  static const std::regex kAnnot("  ([0-9]+) (\\S+) rect=\\S+ title=.* (date=(-|\\S+ \\S+)) flags=.*");
  std::string page;
  std::string result;
  std::string line;
  std::smatch match;
  while (std::getline(lines, line)) {
    if (std::regex_match(line, match, kPage)) {
      page = match[1].str();
    } else if (std::regex_match(line, match, kAnnot)) {
      // `page` carries over from the latest page header, so each annotation line is prefixed with
      // the page it was listed under.
      result += page + ":" + match[1].str() + " " + match[2].str() + " " + match[3].str() + "\n";
    }
  }
  return result;
}

int Count(const std::string& out, const std::string& text) {
  int n = 0;
  // The search resumes after the whole match, so overlapping occurrences are counted once.
  for (std::size_t at = out.find(text); at != std::string::npos; at = out.find(text, at + text.size())) ++n;
  return n;
}

}  // namespace ombra::test
