#include "tests/sweep/viewer_state.h"

#include <algorithm>
#include <initializer_list>
#include <sstream>

namespace ombra::sweep {

namespace {

// The dumps in their order in the block (a selection and an annotations
// dump a document, kDocumentsDumped of each).
enum Dump {
  kHeld, kView, kCursor, kAnnotations, kOutline, kWindows, kListDrawnBefore, kListPaint, kList, kHome, kSelection1,
  kSettings = kSelection1 + kDocumentsDumped, kToolbar, kTools, kInfo, kClipboard, kHeaders, kDocuments, kDocument1,
  kDumpCount = kDocument1 + kDocumentsDumped
};

// The list window uncovered and painted whole, then printed whole: its
// controls and what the painting drew (the dump before it takes what was
// drawn earlier).
const std::string kListDump = std::string("dump window \"") + kListWindow + "\"";
const std::string kListPaintStep = std::string("window \"") + kListWindow + "\" paint";
// The controls read of the list window: the list box, then both status
// texts.
constexpr const char* kListControlIds[] = {"1009", "1016", "1015"};
// The list's header buttons: type, page, information, date (their texts
// name the filter in force).
const std::string kHeadersDump = std::string("dump window \"") + kListWindow + "\" 1025 1026 1027 1028";
// Hearthway's command is enabled exactly while its tracker remembers a
// start document's path.
const std::string kHomeDump = "menu-state Extensions/Ombra/Hearthway";

// "held: memory blocks 1, paths 0, ..." -> {"memory blocks": 1, ...}
std::map<std::string, long> ReadHeld(const std::string& line) {
  std::map<std::string, long> held;
  const std::string prefix = "held: ";
  if (line.rfind(prefix, 0) != 0) return held;
  std::istringstream items(line.substr(prefix.size()));
  for (std::string item; std::getline(items, item, ',');) {
    const auto last = item.find_last_of(' ');
    const auto first = item.find_first_not_of(' ');
    if (last == std::string::npos || first >= last) continue;
    held[item.substr(first, last - first)] = std::stol(item.substr(last + 1));
  }
  return held;
}

// "view: ..., drawing colour rgb(0,0,0), page edits ..." -> "rgb(0,0,0)"
std::string ReadColour(const std::string& line) {
  const std::string key = "drawing colour ";
  const auto at = line.find(key);
  if (at == std::string::npos) return {};
  const auto end = line.find(')', at);
  return line.substr(at + key.size(), end == std::string::npos ? std::string::npos : end + 1 - at - key.size());
}

// The number after `key` in `line` ("items 3" -> 3), or -1.
long NumberAfter(const std::string& line, const std::string& key) {
  const auto at = line.find(key);
  if (at == std::string::npos) return -1;
  return std::stol(line.substr(at + key.size()));
}

// A whole window's dump: the caption's line, a line a control ("  1009
// listbox ..."), "drawn: N" and a line a drawing record ("  control 1009:
// ..."), "texts given: N" and a line a text.
void ReadListWindow(const std::vector<std::string>& lines, ViewerState& state) {
  enum class Section { kControls, kDrawn, kTexts } section = Section::kControls;
  std::vector<std::string> controls;
  for (const std::string& line : lines) {
    if (line.rfind("drawn:", 0) == 0) {
      section = Section::kDrawn;
    } else if (line.rfind("texts given:", 0) == 0) {
      section = Section::kTexts;
    } else if (section == Section::kControls && line.rfind("  ", 0) == 0) {
      controls.push_back(line);
    } else if (section == Section::kDrawn && line.rfind("  ", 0) == 0) {
      state.listDrawn.push_back(line.substr(2));
    }
  }
  state.listWindowControls = controls;
  for (const char* id : kListControlIds) {
    for (const std::string& line : controls) {
      if (line.rfind(std::string("  ") + id + " ", 0) == 0) state.listControls.push_back(line);
    }
  }
}

}  // namespace

// "page 1: 2" then "  0 Text rect=... keys /C /M" lines.
std::vector<AnnotationSeen> ReadAnnotations(const std::vector<std::string>& lines) {
  std::vector<AnnotationSeen> annotations;
  int page = 0;
  for (const std::string& line : lines) {
    if (line.rfind("page ", 0) == 0) {
      page = std::stoi(line.substr(5));
      continue;
    }
    if (line.rfind("  ", 0) != 0) continue;
    AnnotationSeen seen;
    seen.page = page;
    seen.line = line;
    std::istringstream words(line);
    words >> seen.index >> seen.subtype;
    const auto keys = line.rfind(" keys");
    const auto arrow = line.find(" -> ");
    if (arrow != std::string::npos) seen.target = line.substr(arrow + 4, keys == std::string::npos ? keys : keys - arrow - 4);
    if (keys != std::string::npos) {
      std::istringstream names(line.substr(keys + 5));
      for (std::string key; names >> key;) seen.keys.insert(key);
    }
    annotations.push_back(std::move(seen));
  }
  return annotations;
}

std::string DocumentName(const std::string& line) {
  std::istringstream words(line.substr(std::min<std::size_t>(2, line.size())));
  int number = 0;
  std::string name;
  words >> number >> name;
  return name;
}

std::size_t AddStateDumps(Script& script) {
  const std::size_t first = script.AddDump("dump held");
  for (const char* dump : {"dump view", "dump cursor", "dump annotations --keys", "dump outline --dests", "windows"}) {
    script.AddDump(dump);
  }
  script.AddDump(kListDump);
  script.AddDump(kListPaintStep);
  script.AddDump(kListDump);
  script.AddDump(kHomeDump);
  for (int document = 1; document <= kDocumentsDumped; ++document) {
    script.AddDump("dump selection --doc " + std::to_string(document));
  }
  for (const char* dump : {"show settings", "show toolbar", "show tools", "dump info", "dump clipboard"}) {
    script.AddDump(dump);
  }
  script.AddDump(kHeadersDump);
  script.AddDump("documents");
  for (int document = 1; document <= kDocumentsDumped; ++document) {
    script.AddDump("dump annotations --doc " + std::to_string(document) + " --keys");
  }
  return first;
}

ViewerState ReadState(const Transcript& transcript, std::size_t first) {
  ViewerState state;
  if (!transcript.Ran(first + kDumpCount - 1)) return state;
  state.read = true;
  const auto output = [&](Dump dump) -> const std::vector<std::string>& { return transcript.output[first + dump]; };
  const auto failed = [&](Dump dump) { return !transcript.errors[first + dump].empty(); };
  if (!output(kHeld).empty()) state.held = ReadHeld(output(kHeld)[0]);
  state.hasDocument = !failed(kView) && !output(kView).empty();
  if (state.hasDocument) state.drawingColour = ReadColour(output(kView)[0]);
  if (!output(kCursor).empty()) state.cursor = output(kCursor)[0];
  if (!failed(kAnnotations)) state.annotations = ReadAnnotations(output(kAnnotations));
  for (const std::string& line : output(kOutline)) {
    if (line.rfind("  ", 0) == 0) state.outline.push_back(line);
  }
  for (const std::string& line : output(kWindows)) {
    if (line.find(std::string("\"") + kListWindow + "\"") != std::string::npos) state.listOpen = true;
  }
  if (state.listOpen && !failed(kList) && !failed(kListPaint)) ReadListWindow(output(kList), state);
  if (!state.listControls.empty()) state.listItems = std::max(0L, NumberAfter(state.listControls[0], " items "));
  state.homeRemembered = !failed(kHome) && !output(kHome).empty() &&
                         output(kHome)[0].find(": enabled") != std::string::npos;
  // The host keeps an "Annotation" selection's block with the selection,
  // in every open document (the dump of a document not open fails).
  for (int document = 0; document < kDocumentsDumped; ++document) {
    const Dump selection = Dump(kSelection1 + document);
    if (!failed(selection) && !output(selection).empty() && output(selection)[0] == "selection: Annotation") {
      ++state.annotationSelections;
    }
  }
  if (state.listOpen && !failed(kHeaders)) state.listHeaders = output(kHeaders);
  for (int document = 0; document < kDocumentsDumped && !failed(Dump(kDocument1 + document)); ++document) {
    state.documents.push_back(ReadAnnotations(output(Dump(kDocument1 + document))));
  }
  for (const std::string& line : output(kDocuments)) state.documentNames.push_back(DocumentName(line));
  // Compared whole: what a failing command must leave as it was or make as
  // the clean run made it.
  // The settings file's lines without its first, which names the file
  // (each run has a folder of its own).
  const std::vector<std::string>& settings = output(kSettings);
  state.compared["settings file"] = {settings.begin() + (settings.empty() ? 0 : 1), settings.end()};
  state.compared["toolbar"] = output(kToolbar);
  state.compared["tools"] = output(kTools);
  state.compared["clipboard"] = output(kClipboard);
  // The windows without the host's count of calls into a record ("Op200
  // calls 3"), which is no state.
  for (std::string line : output(kWindows)) {
    const auto calls = line.find(", Op200 calls ");
    if (calls != std::string::npos) line.erase(calls, line.find_first_not_of("0123456789", calls + 14) - calls);
    state.compared["windows"].push_back(line);
  }
  if (state.hasDocument) {
    const std::string& view = output(kView)[0];
    state.compared["page view"] = {view.substr(0, view.find(", drawing colour"))};
  }
  for (const std::string& line : output(kInfo)) {
    if (line.rfind("modified: ", 0) == 0) state.compared["modified flag"] = {line};
  }
  return state;
}

}  // namespace ombra::sweep
