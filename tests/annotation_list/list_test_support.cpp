/*
 * Helpers for the list-window tests. ListTest can write a settings section, then loads the
 * plug-in, writes PDF fixtures into the settings folder and runs session scripts that must
 * succeed. It reads the list window back by running `dump window` and parsing the printed text
 * with ParseListWindow. NavigationCases builds a table of expected selections and status texts,
 * and ExpectNavigation replays it on a fresh viewer for each case. OutputOf, ListState,
 * Annotations and Count cut a script's printed output into the parts tests compare.
 */
#include "tests/annotation_list/list_test_support.h"

#include <regex>
#include <sstream>

namespace ombra::test {

namespace {

// The quoted text of a dialog-transcript line, without its quotes.
std::string QuotedAfter(const std::string& line, std::size_t from) {
  // Searches for the first quote at or after `from`, and answers "" when there is none.
  const std::size_t open = line.find('"', from);
  if (open == std::string::npos) return "";
  std::size_t close = open + 1;
  while (close < line.size() && line[close] != '"') close += line[close] == '\\' ? 2 : 1;
  // Escapes are kept as printed, not undone, so a TAB still reads as \t.
  return line.substr(open + 1, close - open - 1);
}

}  // namespace

ListWindowView ParseListWindow(const std::string& dump) {
  ListWindowView view;
  std::istringstream in(dump);
  std::string line;
  // The section headers move the parser forward: control lines come first, then drawing lines
  // after "drawn:", then the lines after "texts given:". It never goes back to an earlier section.
  enum { kControls, kDrawn, kTexts } part = kControls;
  // On "items 3 top 0 sel [1] data [0,1,131072]" this gives 3, 0, "[1]" and "[0,1,131072]". The
  // two bracketed lists are kept as text.
  static const std::regex listLine(R"(items (\d+) top (\d+) sel (\[[^\]]*\]) data (\[[^\]]*\]))");
  while (std::getline(in, line)) {
    if (line.rfind("dialog ", 0) == 0) {
      const std::size_t at = line.find(" at ");
      // Starts at the '(' after " at " and keeps the ')'. A line ending in " at (100,100 482x204)
      // ..." gives "(100,100 482x204)".
      view.place = line.substr(at + 4, line.find(')', at) - at - 3);
    } else if (line.rfind("drawn:", 0) == 0) {
      part = kDrawn;
    } else if (line.rfind("texts given:", 0) == 0) {
      part = kTexts;
    } else if (part == kControls) {
      std::smatch m;
      // Controls are picked by the id and type at an indent of two spaces. The two status fields
      // hold their quoted label.
      if (line.rfind("  1016 static", 0) == 0) view.status1 = QuotedAfter(line, 0);
      if (line.rfind("  1015 static", 0) == 0) view.status2 = QuotedAfter(line, 0);
      // If the list box line does not match the pattern, items and top stay at -1.
      if (line.rfind("  1009 listbox", 0) == 0 && std::regex_search(line, m, listLine)) {
        view.items = std::stoi(m[1]);
        view.top = std::stoi(m[2]);
        view.selected = m[3];
        view.data = m[4];
      }
    } else if (part == kDrawn) {
      // Each drawing line loses its two-space indent. Text drawn on list box 1009 is also
      // collected in rowTexts, in drawing order.
      view.drawn.push_back(line.substr(2));
      if (line.rfind("  control 1009: text ", 0) == 0) view.rowTexts.push_back(QuotedAfter(line, 0));
    } else {
      view.textsGiven.push_back(line.substr(2));
    }
  }
  return view;
}

// The file is written only when settings are given, so an empty list leaves the current settings
// file untouched.
void ListTest::Load(const std::vector<SettingLine>& settings) {
  if (!settings.empty()) {
    std::string text = "[Glintlist 1.2]\n";
    for (const SettingLine& s : settings) text += s.key + "=" + s.value + "\n";
    WriteSettingsFile(text);
  }
  // Because this is a gtest ASSERT, a failure returns from Load only. The test that called it
  // keeps running.
  ASSERT_EQ(LoadPlugIn("glintlist32").status, viewer::PlugInStatus::kLoaded);
}

std::string ListTest::PathOf(const std::string& name) const { return SettingsFolder() + "/" + name; }

std::string ListTest::Write(const fixtures::DocSpec& spec, const std::string& name) {
  const std::string path = PathOf(name);
  fixtures::WritePdf(spec, path);
  // The path comes back in double quotes so it can be pasted into script commands such as `open`.
  // Sample and Squares answer bare paths.
  return "\"" + path + "\"";
}

std::string ListTest::Sample() {
  const std::string path = PathOf("sample.pdf");
  fixtures::WritePdf(fixtures::SampleDocument(), path);
  return path;
}

std::string ListTest::Squares(int count) {
  fixtures::DocSpec spec;
  spec.pages.resize(1);
  for (int i = 0; i < count; ++i) {
    fixtures::AnnotSpec square;
    square.subtype = "Square";
    // Each square is 8 units wide, 50 to a row, 10 units apart. For i=51 (column 1, row 1) the box
    // is {20,20,28,28}.
    square.rect = fixtures::Box{10.0 + i % 50 * 10, 10.0 + i / 50 * 10, 18.0 + i % 50 * 10, 18.0 + i / 50 * 10};
    square.date = "D:19990101000000";
    spec.pages[0].annots.push_back(square);
  }
  // The count is in the file name, so documents with different counts do not overwrite each other.
  const std::string path = PathOf("squares-" + std::to_string(count) + ".pdf");
  fixtures::WritePdf(spec, path);
  return path;
}


std::string ListTest::Run(const std::string& script) {
  const SessionRun run = RunSession(script);
  // EXPECT rather than ASSERT lets the test go on and still get the output. A failure prints
  // stderr and the script.
  EXPECT_EQ(run.status, 0) << run.err << "\nin\n" << script;
  EXPECT_EQ(run.err, "");
  return run.out;
}

std::string ListTest::Act(const std::string& steps) {
  // Steps are joined with ';' on one `window` line, so they all go to the list window.
  return Run(std::string("window ") + kListTitle + " " + steps + "\n");
}

std::vector<NavigationCase> NavigationCases(int rows, int lastPageItem) {
  const std::string last = std::to_string(rows - 1);
  // One row selected: its place in the list and on its page.
  auto one = [&](std::string name, std::string steps, int row, int pageItem) {
    // Rows are 0-based and the status text is 1-based. Row 4 of 12 gives "[4]" and "Item 5 of 12".
    return NavigationCase{std::move(name), std::move(steps), "[" + std::to_string(row) + "]",
                          "Item " + std::to_string(row + 1) + " of " + std::to_string(rows),
                          "Page item number: " + std::to_string(pageItem)};
  };
  auto several = [&](std::string name, std::string steps, std::string selected, int count) {
    return NavigationCase{std::move(name), std::move(steps), std::move(selected),
                          std::to_string(count) + " Items Selected", "Multiple Items Selected"};
  };
  // The case names pair 1002 with First, 1003 with Previous, 1004 with Next, 1005 with Last and
  // 1006 with Select All. For the first ten rows the page item number is row+1.
  return {
      one("a click", "click 1009 4", 4, 5),
      one("Next", "click 1009 4; press 1004", 5, 6),
      one("Previous", "click 1009 4; press 1003", 3, 4),
      one("First", "click 1009 4; press 1002", 0, 1),
      one("Last", "click 1009 4; press 1005", rows - 1, lastPageItem),
      one("Next on the last row", "press 1005; press 1004", rows - 1, lastPageItem),
      one("Previous on the first row", "press 1003", 0, 1),
      several("Ctrl-clicks", "click 1009 2; click 1009 3 ctrl; click 1009 9 ctrl", "[2,3,9]", 3),
      several("Shift-click", "click 1009 2; click 1009 5 shift", "[2-5]", 4),
      one("Next after rows 2 and 5", "click 1009 2; click 1009 5 ctrl; press 1004", 6, 7),
      one("Previous after rows 2 and 5", "click 1009 2; click 1009 5 ctrl; press 1003", 1, 2),
      one("Next with nothing selected", "click 1009 0 ctrl; press 1004", 1, 2),
      one("Previous with nothing selected", "click 1009 0 ctrl; press 1003", 0, 1),
      several("Select All", "press 1006", "[0-" + last + "]", rows),
      one("a key on Last", "focus 1005; key 40", rows - 1, lastPageItem),
      one("a key on First", "click 1009 6; focus 1002; key 32", 0, 1),
  };
}

void ListTest::ExpectNavigation(const std::vector<NavigationCase>& cases, const std::function<void()>& open) {
  for (const NavigationCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a fresh viewer so no selection carries over from the case before. `open` must
    // therefore load the plug-in and open the list again.
    ResetViewerForCase();
    open();
    Act(c.steps);
    const ListWindowView view = Window();
    EXPECT_EQ(view.selected, c.selected);
    EXPECT_EQ(view.status1, c.status1);
    EXPECT_EQ(view.status2, c.status2);
  }
}

ListWindowView ListTest::Window() {
  const std::string out = Run(std::string("dump window ") + kListTitle + "\n");
  return ParseListWindow(out);
}

std::string ListTest::SavedKey(const std::string& key) {
  const std::string file = ReadSettingsFile();
  // Reading starts right after the 15-character header "[Glintlist 1.2]". The header text is
  // matched, not a line.
  const std::size_t section = file.find("[Glintlist 1.2]");
  if (section == std::string::npos) return "";
  std::istringstream in(file.substr(section + 15));
  std::string line;
  while (std::getline(in, line)) {
    // Trailing CRs are dropped so CRLF files compare alike. The next '[' line ends the section,
    // and the first `key=` line wins.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line[0] == '[') break;
    if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
  }
  return "";
}

fixtures::DocSpec NotesPerPage(const std::vector<int>& counts) {
  fixtures::DocSpec doc;
  for (std::size_t p = 0; p < counts.size(); ++p) {
    fixtures::PageSpec page;
    for (int i = 0; i < counts[p]; ++i) {
      fixtures::AnnotSpec note;
      note.title = "Note " + std::to_string(p) + "." + std::to_string(i);
      note.date = "D:19970305140709";
      // Notes are 15 units wide, 20 to a row, 20 units apart. For i=21 the box is
      // {120,120,135,135}. Page numbers in the titles are 0-based.
      note.rect = {100.0 + (i % 20) * 20, 100.0 + (i / 20) * 20, 115.0 + (i % 20) * 20, 115.0 + (i / 20) * 20};
      page.annots.push_back(note);
    }
    doc.pages.push_back(page);
  }
  return doc;
}

std::string OutputOf(const std::string& out, const std::string& command) {
  // rfind finds the last prompt that starts with `command`. The answer runs from the next line up
  // to and including the newline before the following prompt, or to the end of the output.
  const std::size_t at = out.rfind("> " + command);
  if (at == std::string::npos) return "";
  const std::size_t start = out.find('\n', at);
  if (start == std::string::npos) return "";
  const std::size_t end = out.find("\n> ", start);
  return out.substr(start + 1, end == std::string::npos ? std::string::npos : end - start);
}

std::string ListState(const std::string& out) {
  // Every match is scanned and the last one wins, so the most recent dump counts. "items 3 top 5
  // sel [1] data [0]" gives "items 3 sel [1] data [0]".
  static const std::regex kList("items ([0-9]+) top [0-9]+ (sel \\[[^\\]]*\\] data \\[[^\\]]*\\])");
  std::smatch match;
  std::string last;
  for (auto it = std::sregex_iterator(out.begin(), out.end(), kList); it != std::sregex_iterator(); ++it)
    last = "items " + (*it)[1].str() + " " + (*it)[2].str();
  return last;
}

std::string Annotations(const std::string& out) {
  std::istringstream lines(OutputOf(out, "dump annotations"));
  static const std::regex kPage("page ([0-9]+): [0-9]+");
  // Annotation lines take the page number of the latest page header. The date group is either
  // "date=-" or a date and a time.
  static const std::regex kAnnot("  ([0-9]+) (\\S+) rect=\\S+ title=.* (date=(-|\\S+ \\S+)) flags=.*");
  std::string page;
  std::string result;
  std::string line;
  std::smatch match;
  while (std::getline(lines, line)) {
    if (std::regex_match(line, match, kPage)) {
      page = match[1].str();
    } else if (std::regex_match(line, match, kAnnot)) {
      result += page + ":" + match[1].str() + " " + match[2].str() + " " + match[3].str() + "\n";
    }
  }
  return result;
}

int Count(const std::string& out, const std::string& text) {
  int n = 0;
  // The search resumes after each match, so matches never overlap: "aa" occurs twice in "aaaa".
  for (std::size_t at = out.find(text); at != std::string::npos; at = out.find(text, at + text.size())) ++n;
  return n;
}

}  // namespace ombra::test
