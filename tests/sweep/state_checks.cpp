#include "tests/sweep/state_checks.h"

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <utility>
#include <sstream>

namespace ombra::sweep {

namespace {

constexpr const char kHostArrow[] = "cursor: stock 0";
constexpr const char kSetCursor[] = "AcroView.SetCursor";
constexpr const char kSetColour[] = "AcroView.SetPageViewColor";

// The give-back operations and what each gives back, as `dump held` names
// it. A failed give-back is dropped by the plug-ins (frame/scope/
// give_back.h): the host keeps the one thing it refused to take back.
std::string KindGivenBackBy(const std::string& operation) {
  static const std::vector<std::pair<std::string, std::string>> giveBacks = {
      {"AcroSupport.FreeMemory", "memory blocks"},
      {"AcroSupport.ReleasePath", "paths"},
      {"PDModel.ReleasePage", "pages"},
      {"PDModel.DestroyWordFinder", "word finders"},
      {"PDModel.ReleaseWordList", "word lists"},
      {"PDModel.DestroyTextSelection", "text selections"},
      {"AcroView.EndPageEdit", "page edits open"},
      {"AcroView.ReleasePageViewPort", "ports"},
      {"AcroView.ReleaseMenu", "menu references"},
      {"AcroView.ReleaseMenuItem", "menu references"},
  };
  for (const auto& [giveBack, kind] : giveBacks) {
    if (giveBack == operation) return kind;
  }
  return {};
}

// What an annotation of a kind the plug-ins make needs: each entry is a
// list of keys of which one must be there.
struct KindNeeds {
  const char* subtype;
  std::vector<std::vector<std::string>> keys;
};

const std::vector<KindNeeds>& Needs() {
  static const std::vector<KindNeeds> needs = {
      // An ink mark: its point array, colour, title and date.
      {"VELK_scribbet", {{"/ColorInk"}, {"/C"}, {"/T"}, {"/M"}}},
      {"VELKScribbet", {{"/ColorInk"}, {"/C"}, {"/T"}, {"/M"}}},
      // A corner fold: the array under the plug-in's name.
      {"VELK_foldnook", {{"/VELK_foldnook"}}},
      // A link: where it leads.
      {"Link", {{"/A", "/Dest"}}},
  };
  return needs;
}

std::string Alternatives(const std::vector<std::string>& keys) {
  std::string text;
  for (const std::string& key : keys) text += (text.empty() ? "" : " or ") + key;
  return text;
}

void CheckAnnotations(const ViewerState& state, std::vector<std::string>& problems) {
  for (const AnnotationSeen& annot : state.annotations) {
    for (const KindNeeds& kind : Needs()) {
      if (annot.subtype != kind.subtype) continue;
      for (const auto& keys : kind.keys) {
        bool found = false;
        for (const std::string& key : keys) found = found || annot.keys.count(key) > 0;
        if (!found) {
          problems.push_back("half-made " + annot.subtype + " (page " + std::to_string(annot.page) +
                             " index " + std::to_string(annot.index) + ") without " + Alternatives(keys));
        }
      }
    }
  }
}

// An entry's line: indentation, the quoted title, " -> " and where it leads.
void CheckOutline(const ViewerState& state, std::vector<std::string>& problems) {
  for (const std::string& line : state.outline) {
    const auto title = line.find_first_not_of(' ');
    if (line[title] == '(') continue;  // the dump's own remark (a loop, a limit)
    if (line.compare(title, 2, "\"\"") == 0) problems.push_back("outline entry without a title:" + line);
    if (line.find("\" -> ") == std::string::npos || line.find(" -> page ?") != std::string::npos) {
      problems.push_back("outline entry that leads nowhere:" + line);
    }
  }
}

// The number after `key` in `line` ("items 3" -> 3), or -1.
long NumberAfter(const std::string& line, const std::string& key) {
  const auto at = line.find(key);
  if (at == std::string::npos) return -1;
  return std::stol(line.substr(at + key.size()));
}

// The whole numbers listed in "key[...]" of `line`, with ranges a-b spelt
// out.
std::vector<std::int64_t> ListAfter(const std::string& line, const std::string& key) {
  std::vector<std::int64_t> values;
  const auto at = line.find(key);
  if (at == std::string::npos) return values;
  const auto end = line.find(']', at);
  std::istringstream items(line.substr(at + key.size(), end - at - key.size()));
  for (std::string item; std::getline(items, item, ',');) {
    if (item.empty()) continue;
    const auto dash = item.find('-', 1);
    if (dash == std::string::npos) {
      values.push_back(std::stoll(item));
    } else {
      for (std::int64_t v = std::stoll(item.substr(0, dash)); v <= std::stoll(item.substr(dash + 1)); ++v) {
        values.push_back(v);
      }
    }
  }
  return values;
}

// The quoted text of a static control's line.
std::string StaticText(const std::string& line) {
  const auto open = line.find('"');
  const auto close = line.find('"', open + 1);
  if (open == std::string::npos || close == std::string::npos) return {};
  return line.substr(open + 1, close - open - 1);
}

void CheckList(const ViewerState& state, std::vector<std::string>& problems) {
  if (!state.listOpen || state.listControls.size() < 3) return;
  const std::string& box = state.listControls[0];
  const long items = NumberAfter(box, " items ");
  const std::vector<std::int64_t> selected = ListAfter(box, " sel [");
  const std::vector<std::int64_t> keys = ListAfter(box, " data [");
  if (items != static_cast<long>(keys.size())) {
    problems.push_back("list: " + std::to_string(items) + " items but " + std::to_string(keys.size()) + " keys");
  }
  for (const std::int64_t key : keys) {
    const int page = static_cast<int>(key >> 16) + 1;
    const int index = static_cast<int>(key & 0xFFFF);
    bool there = false;
    for (const AnnotationSeen& annot : state.annotations) there = there || (annot.page == page && annot.index == index);
    if (!there) {
      problems.push_back("list row names no annotation: page " + std::to_string(page) + " index " +
                         std::to_string(index));
    }
  }
  // "Item K of N": N rows; "Page item number: M": the K-th row's index + 1.
  const std::string status = StaticText(state.listControls[1]);
  long position = 0;
  long count = 0;
  if (std::sscanf(status.c_str(), "Item %ld of %ld", &position, &count) == 2) {
    if (count != items) problems.push_back("list status \"" + status + "\" but " + std::to_string(items) + " items");
    const std::string number = StaticText(state.listControls[2]);
    long shown = 0;
    if (position >= 1 && position <= static_cast<long>(keys.size()) &&
        std::sscanf(number.c_str(), "Page item number: %ld", &shown) == 1 &&
        shown != (keys[static_cast<std::size_t>(position - 1)] & 0xFFFF) + 1) {
      problems.push_back("list status \"" + number + "\" but row " + std::to_string(position) + " is annotation " +
                         std::to_string((keys[static_cast<std::size_t>(position - 1)] & 0xFFFF) + 1));
    }
  }
  long chosen = 0;
  if (std::sscanf(status.c_str(), "%ld Items Selected", &chosen) == 1 && chosen != static_cast<long>(selected.size())) {
    problems.push_back("list status \"" + status + "\" but " + std::to_string(selected.size()) + " selected");
  }
}

}  // namespace

std::vector<std::string> CheckWhole(const ViewerState& state) {
  std::vector<std::string> problems;
  CheckAnnotations(state, problems);
  CheckOutline(state, problems);
  CheckList(state, problems);
  return problems;
}

std::vector<std::string> CheckHeld(const ViewerState& state, const ViewerState& clean,
                                   const std::string& failed) {
  std::vector<std::string> problems;
  const std::string refused = KindGivenBackBy(failed);
  for (const auto& [what, count] : state.held) {
    const auto found = clean.held.find(what);
    long cleanCount = found == clean.held.end() ? 0 : found->second;
    // The start-document tracker's path is held on purpose while it
    // remembers one: a run whose command failed may remember where the
    // clean run did not (a mark that stayed), or the other way round.
    if (what == "paths") cleanCount += (state.homeRemembered ? 1 : 0) - (clean.homeRemembered ? 1 : 0);
    // Likewise the block an annotation selection hands to the host: a
    // command that failed may leave the mark it would have deleted selected.
    if (what == "memory blocks") {
      cleanCount += (state.annotationSelected ? 1 : 0) - (clean.annotationSelected ? 1 : 0);
    }
    if (count > cleanCount + (what == refused ? 1 : 0)) {
      problems.push_back(what + " held " + std::to_string(count) + " (clean run: " + std::to_string(cleanCount) + ")");
    }
  }
  return problems;
}

std::vector<std::string> CheckRestored(const ViewerState& after, const ViewerState& before,
                                       const ViewerState& clean, const std::string& failed) {
  std::vector<std::string> problems;
  if (failed != kSetColour && after.hasDocument && before.hasDocument && after.drawingColour != before.drawingColour &&
      after.drawingColour != clean.drawingColour) {
    problems.push_back("drawing colour " + after.drawingColour + " (before: " + before.drawingColour +
                       ", clean run: " + clean.drawingColour + ")");
  }
  // The host shows its arrow when a plug-in's cursor procedure fails.
  if (failed != kSetCursor && after.cursor != before.cursor && after.cursor != clean.cursor && after.cursor != kHostArrow) {
    problems.push_back("\"" + after.cursor + "\" (before: \"" + before.cursor + "\", clean run: \"" + clean.cursor + "\")");
  }
  return problems;
}

}  // namespace ombra::sweep
