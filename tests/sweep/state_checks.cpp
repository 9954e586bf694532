#include "tests/sweep/state_checks.h"

#include <cstdint>
#include <cstdio>
#include <algorithm>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <sstream>

namespace ombra::sweep {

namespace {

constexpr const char kHostArrow[] = "cursor: stock 0";
constexpr const char kSetCursor[] = "AcroView.SetCursor";
constexpr const char kSetColour[] = "AcroView.SetPageViewColor";

// What `dump held` counts, by its names there.
enum class Held {
  kPages, kWordFinders, kWordLists, kTextSelections, kPageEdits, kPorts, kMemoryBlocks, kPaths,
  kGraphicsObjects, kDeviceContexts, kMenuReferences, kOther
};

struct HeldKind {
  Held kind;
  const char* name;  // as `dump held` names it
  // None may be held after a command, whatever was before.
  bool givenBackByEveryCommand;
};

constexpr HeldKind kHeldKinds[] = {
    {Held::kPages, "pages", true},
    {Held::kWordFinders, "word finders", true},
    {Held::kWordLists, "word lists", true},
    {Held::kTextSelections, "text selections", true},
    {Held::kPageEdits, "page edits open", true},
    {Held::kPorts, "ports", true},
    {Held::kMemoryBlocks, "memory blocks", false},
    {Held::kPaths, "paths", false},
    {Held::kGraphicsObjects, "graphics objects", false},
    {Held::kDeviceContexts, "device contexts", false},
    {Held::kMenuReferences, "menu references", false},
};

Held HeldNamed(const std::string& name) {
  for (const HeldKind& kind : kHeldKinds) {
    if (name == kind.name) return kind.kind;
  }
  return Held::kOther;
}

// The give-back operations and what each gives back. A failed give-back is
// dropped by the plug-ins (frame/scope/give_back.h): the host keeps the one
// thing it refused to take back.
std::optional<Held> KindGivenBackBy(const std::string& operation) {
  static const std::vector<std::pair<std::string, Held>> giveBacks = {
      {"AcroSupport.FreeMemory", Held::kMemoryBlocks},
      {"AcroSupport.ReleasePath", Held::kPaths},
      {"PDModel.ReleasePage", Held::kPages},
      {"PDModel.DestroyWordFinder", Held::kWordFinders},
      {"PDModel.ReleaseWordList", Held::kWordLists},
      {"PDModel.DestroyTextSelection", Held::kTextSelections},
      {"AcroView.EndPageEdit", Held::kPageEdits},
      {"AcroView.ReleasePageViewPort", Held::kPorts},
      {"AcroView.ReleaseMenu", Held::kMenuReferences},
      {"AcroView.ReleaseMenuItem", Held::kMenuReferences},
  };
  for (const auto& [giveBack, kind] : giveBacks) {
    if (giveBack == operation) return kind;
  }
  return std::nullopt;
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
      // The start-document mark: invisible, with its title and date.
      {"Hearthway", {{"/F"}, {"/T"}, {"/M"}}},
  };
  return needs;
}

// What a link a plug-in makes carries: its action, border, colour and
// highlight (under the visible or the invisible rectangle's name).
const std::vector<std::vector<std::string>>& MadeLinkNeeds() {
  static const std::vector<std::vector<std::string>> needs = {
      {"/A"}, {"/Border"}, {"/C"}, {"/VisibleRect", "/InvisibleRect"}};
  return needs;
}

std::string Alternatives(const std::vector<std::string>& keys) {
  std::string text;
  for (const std::string& key : keys) text += (text.empty() ? "" : " or ") + key;
  return text;
}

std::vector<std::string> Missing(const AnnotationSeen& annot, const std::vector<std::vector<std::string>>& needs) {
  std::vector<std::string> missing;
  for (const auto& keys : needs) {
    bool found = false;
    for (const std::string& key : keys) found = found || annot.keys.count(key) > 0;
    if (!found) missing.push_back(Alternatives(keys));
  }
  return missing;
}

// What no command keeps once it ended (`dump held`): none may be held after
// one, whatever was before.
bool IsGivenBackByEveryCommand(Held held) {
  for (const HeldKind& kind : kHeldKinds) {
    if (kind.kind == held) return kind.givenBackByEveryCommand;
  }
  return false;
}

// The graphics objects the list window holds while it is open (its fonts).
constexpr long kListWindowGraphics = 3;

// How many of a kind the state holds on purpose: the path of hearthway32's
// tracker while it remembers a start document; the host block of the
// annotation selection of each open document (not only the front one's: a
// document behind it keeps its selection until it closes), and the list's
// block of rows while it has rows; the list window's fonts while it is open.
long OnPurpose(Held held, const ViewerState& state) {
  switch (held) {
    case Held::kPaths: return state.homeRemembered ? 1 : 0;
    case Held::kMemoryBlocks: return state.annotationSelections + (state.listItems > 0 ? 1 : 0);
    case Held::kGraphicsObjects: return state.listOpen ? kListWindowGraphics : 0;
    case Held::kPages:
    case Held::kWordFinders:
    case Held::kWordLists:
    case Held::kTextSelections:
    case Held::kPageEdits:
    case Held::kPorts:
    case Held::kDeviceContexts:
    case Held::kMenuReferences:
    case Held::kOther: return 0;
  }
  return 0;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : " | ") + line;
  return "\"" + text + "\"";
}

void CheckAnnotations(const ViewerState& state, const OwnLinks& ownLinks, std::vector<std::string>& problems) {
  // Every open document's annotations (the front document's alone when
  // they could not be read by number).
  std::vector<std::vector<AnnotationSeen>> documents = state.documents;
  if (documents.empty()) documents.push_back(state.annotations);
  for (std::size_t document = 0; document < documents.size(); ++document) {
    const std::string where =
        state.documents.size() > 1 ? "document " + std::to_string(document + 1) + " " : std::string();
    // The links its file has, by page: so many links of a page may lack
    // what a plug-in writes.
    const std::string name = document < state.documentNames.size() ? state.documentNames[document] : std::string();
    const auto own = ownLinks.find(name);
    std::map<int, long> owned = own == ownLinks.end() ? std::map<int, long>{} : own->second;
    for (const AnnotationSeen& annot : documents[document]) {
      std::vector<std::string> missing;
      for (const KindNeeds& kind : Needs()) {
        if (annot.subtype == kind.subtype) missing = Missing(annot, kind.keys);
      }
      if (missing.empty() && annot.subtype == "Link" && !Missing(annot, MadeLinkNeeds()).empty() &&
          owned[annot.page]-- <= 0) {
        missing = Missing(annot, MadeLinkNeeds());
      }
      for (const std::string& keys : missing) {
        problems.push_back("half-made " + annot.subtype + " (" + where + "page " + std::to_string(annot.page) +
                           " index " + std::to_string(annot.index) + ") without " + keys);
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

// "no row selected", "row 4 selected", "3 rows selected" (rows counted
// from 1, as the status counts them).
std::string SelectedRows(const std::vector<std::int64_t>& selected) {
  if (selected.empty()) return "no row selected";
  if (selected.size() == 1) return "row " + std::to_string(selected[0] + 1) + " selected";
  return std::to_string(selected.size()) + " rows selected";
}

// A row's key: the page's index above 16 bits, the annotation's index on
// the page below.
std::int64_t RowKey(const AnnotationSeen& annot) { return (std::int64_t{annot.page - 1} << 16) | annot.index; }

void CheckList(const ViewerState& state, bool unfiltered, std::vector<std::string>& problems) {
  if (!state.listOpen || state.listControls.size() < 3) return;
  const std::string& box = state.listControls[0];
  const long items = NumberAfter(box, " items ");
  const std::vector<std::int64_t> selected = ListAfter(box, " sel [");
  const std::vector<std::int64_t> keys = ListAfter(box, " data [");
  if (items != static_cast<long>(keys.size())) {
    problems.push_back("list: " + std::to_string(items) + " items but " + std::to_string(keys.size()) + " keys");
  }
  std::set<std::int64_t> rows;
  for (const std::int64_t key : keys) {
    const int page = static_cast<int>(key >> 16) + 1;
    const int index = static_cast<int>(key & 0xFFFF);
    bool there = false;
    for (const AnnotationSeen& annot : state.annotations) there = there || RowKey(annot) == key;
    if (!there) {
      problems.push_back("list row names no annotation: page " + std::to_string(page) + " index " +
                         std::to_string(index));
    }
    if (!rows.insert(key).second) {
      problems.push_back("list rows name one annotation twice: page " + std::to_string(page) + " index " +
                         std::to_string(index));
    }
  }
  // The other way: with no filter in force every annotation has its row.
  for (const AnnotationSeen& annot : unfiltered ? state.annotations : std::vector<AnnotationSeen>{}) {
    if (rows.count(RowKey(annot)) == 0) {
      problems.push_back("list has no row for annotation: page " + std::to_string(annot.page) + " index " +
                         std::to_string(annot.index) + " " + annot.subtype);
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
  // "Item K of N" speaks of one selected row, the K-th.
  if (std::sscanf(status.c_str(), "Item %ld of %ld", &position, &count) == 2 &&
      selected != std::vector<std::int64_t>{position - 1}) {
    problems.push_back("list status \"" + status + "\" but " + SelectedRows(selected));
  }
  long chosen = 0;
  if (std::sscanf(status.c_str(), "%ld Items Selected", &chosen) == 1 && chosen != static_cast<long>(selected.size())) {
    problems.push_back("list status \"" + status + "\" but " + std::to_string(selected.size()) + " selected");
  }
}

// The pixel numbers of a drawing record's rectangle, "(0,16)-(458,32)".
bool RecordRect(const std::string& record, long* left, long* top, long* right, long* bottom) {
  const auto open = record.find(" (");
  return open != std::string::npos &&
         std::sscanf(record.c_str() + open, " (%ld,%ld)-(%ld,%ld)", left, top, right, bottom) == 4;
}

// The control a drawing record was drawn on ("control 1009: ..." -> "1009").
std::string DrawnOn(const std::string& record) {
  const std::string prefix = "control ";
  if (record.rfind(prefix, 0) != 0) return {};
  return record.substr(prefix.size(), record.find(':') - prefix.size());
}

// The list window uncovered and painted whole draws itself: every owner-
// drawn control something, and the list box each row it shows (its rows
// from the top one, as many as its client area holds whole; a row is
// filled, then its text written inside it). Nothing drawn means the window
// cannot paint: a command left the list's redrawing off.
void CheckListPainted(const ViewerState& state, std::vector<std::string>& problems) {
  if (!state.listOpen || state.listWindowControls.empty()) return;
  std::set<std::string> drawnOn;
  for (const std::string& record : state.listDrawn) drawnOn.insert(DrawnOn(record));
  for (const std::string& line : state.listWindowControls) {
    std::istringstream words(line);
    std::string id, kind;
    words >> id >> kind;
    if ((kind == "ownerdraw") && line.find(" hidden") == std::string::npos && drawnOn.count(id) == 0) {
      problems.push_back("list window painted: control " + id + " draws nothing");
    }
  }
  if (state.listControls.empty()) return;
  const std::string& box = state.listControls[0];
  const long items = NumberAfter(box, " items ");
  const long top = NumberAfter(box, " top ");
  long boxWidth = 0, boxHeight = 0;
  // "(7,28 460x100)": the place, then the size.
  const auto place = box.find(" (");
  const auto size = place == std::string::npos ? place : box.find(' ', place + 2);
  if (items <= 0 || top < 0 || size == std::string::npos ||
      std::sscanf(box.c_str() + size, " %ldx%ld", &boxWidth, &boxHeight) != 2) {
    return;
  }
  // The rows' rectangles (fills) and where texts were written, in the list
  // box's client pixels.
  long rowHeight = 0, clientWidth = 0;
  std::vector<std::pair<long, long>> fills;  // top, bottom
  std::vector<long> textTops;
  for (const std::string& record : state.listDrawn) {
    if (DrawnOn(record) != "1009") continue;
    const std::string what = record.substr(record.find(": ") + 2);
    long left = 0, y = 0, right = 0, bottom = 0;
    if (what.rfind("fill ", 0) == 0 && RecordRect(record, &left, &y, &right, &bottom) && bottom > y) {
      fills.push_back({y, bottom});
      rowHeight = bottom - y;
      clientWidth = right - left;
    } else if (what.rfind("text (", 0) == 0 && std::sscanf(what.c_str(), "text (%ld,%ld)", &left, &y) == 2) {
      textTops.push_back(y);
    }
  }
  if (rowHeight <= 0) {
    problems.push_back("list window painted: the list box draws no row (items " + std::to_string(items) + ", top " +
                       std::to_string(top) + ")");
    return;
  }
  // The border takes as much of the height as of the width.
  const long shown = std::min(items - top, (boxHeight - (boxWidth - clientWidth)) / rowHeight);
  long drawn = 0;
  for (long row = 0; row < shown; ++row) {
    const long rowTop = row * rowHeight;
    bool filled = false, written = false;
    for (const auto& [fillTop, fillBottom] : fills) filled = filled || (fillTop == rowTop && fillBottom > rowTop);
    for (const long y : textTops) written = written || (y >= rowTop && y < rowTop + rowHeight);
    drawn += filled && written ? 1 : 0;
  }
  if (drawn < shown) {
    problems.push_back("list window painted: the list box draws " + std::to_string(drawn) + " of the " +
                       std::to_string(shown) + " rows it shows (items " + std::to_string(items) + ", top " +
                       std::to_string(top) + ")");
  }
}

}  // namespace

void AddOwnLinks(const std::string& name, const std::vector<AnnotationSeen>& annotations, OwnLinks& ownLinks) {
  std::map<int, long> links;
  for (const AnnotationSeen& annot : annotations) links[annot.page] += annot.subtype == "Link" ? 1 : 0;
  for (const auto& [page, count] : links) ownLinks[name][page] = std::max(ownLinks[name][page], count);
}

std::vector<std::string> CheckWhole(const ViewerState& state, const OwnLinks& ownLinks, bool listUnfiltered) {
  std::vector<std::string> problems;
  CheckAnnotations(state, ownLinks, problems);
  CheckOutline(state, problems);
  CheckList(state, listUnfiltered, problems);
  CheckListPainted(state, problems);
  return problems;
}

std::vector<std::string> CheckHeld(const ViewerState& state, const ViewerState& clean,
                                   const std::string& failed) {
  std::vector<std::string> problems;
  const std::optional<Held> refused = KindGivenBackBy(failed);
  for (const auto& [what, count] : state.held) {
    const Held held = HeldNamed(what);
    const auto found = clean.held.find(what);
    long cleanCount = found == clean.held.end() ? 0 : found->second;
    // What is held on purpose with a state (OnPurpose) is counted by that
    // state: a run whose command failed may rightly be in it where the
    // clean run was not (a start document remembered after a mark that
    // stayed, the mark a failed deletion left selected), or the other way.
    cleanCount += OnPurpose(held, state) - OnPurpose(held, clean);
    if (count > cleanCount + (refused == held ? 1 : 0)) {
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

bool ListShowsEverything(const ViewerState& state) {
  std::vector<std::string> problems;
  CheckList(state, true, problems);
  for (const std::string& problem : problems) {
    if (problem.rfind("list has no row", 0) == 0) return false;
  }
  return true;
}

std::vector<std::string> CheckTaken(const ViewerState& after, const ViewerState& before) {
  std::vector<std::string> problems;
  for (const auto& [what, count] : after.held) {
    const auto found = before.held.find(what);
    long allowed = found == before.held.end() ? 0 : found->second;
    const Held held = HeldNamed(what);
    if (IsGivenBackByEveryCommand(held)) allowed = 0;
    allowed += OnPurpose(held, after) - OnPurpose(held, before);
    if (count > allowed) {
      problems.push_back(what + " held " + std::to_string(count) + " (before the command: " +
                         std::to_string(found == before.held.end() ? 0 : found->second) + ")");
    }
  }
  return problems;
}

// What a refused give-back leaves in the compared state, by the operation
// refused: the host's record of a window whose platform window is gone
// (AcroView.DestroyWindow), a page box not put back (PDModel.SetPageBox,
// which area print calls to put the box back). Those lines are not compared.
std::vector<std::string> WithoutRefused(const std::string& what, std::vector<std::string> lines,
                                        const std::string& failed) {
  if (what == "windows" && failed == "AcroView.DestroyWindow") {
    std::erase_if(lines, [](const std::string& line) { return line.ends_with("(its platform window is gone)"); });
    if (lines.empty()) lines.push_back("no windows");
  }
  if (what == "page view" && failed == "PDModel.SetPageBox") lines.clear();
  return lines;
}

std::vector<std::string> CheckCompared(const ViewerState& after, const ViewerState& before, const ViewerState& clean,
                                       const std::string& failed) {
  std::vector<std::string> problems;
  if (!after.read || !before.read || !clean.read) return problems;
  // A Preferences OK whose toolbar update failed writes the button setting
  // as the toolbar still shows it: then the settings file's "button" lines
  // follow the toolbar, which is as before, not the clean run's.
  const auto toolbar = [](const ViewerState& state) {
    const auto found = state.compared.find("toolbar");
    return found == state.compared.end() ? std::vector<std::string>{} : found->second;
  };
  const bool toolbarKept = toolbar(after) == toolbar(before) && toolbar(after) != toolbar(clean);
  const auto compared = [&](const std::string& what, std::vector<std::string> lines) {
    if (what == "settings file" && toolbarKept) {
      std::erase_if(lines, [](const std::string& line) { return line.rfind("  button=", 0) == 0; });
    }
    return lines;
  };
  for (const auto& [what, shown] : after.compared) {
    const std::vector<std::string> lines = compared(what, WithoutRefused(what, shown, failed));
    if (lines.empty()) continue;
    const auto was = before.compared.find(what);
    const auto made = clean.compared.find(what);
    if ((was != before.compared.end() && compared(what, was->second) == lines) ||
        (made != clean.compared.end() && compared(what, made->second) == lines)) {
      continue;
    }
    problems.push_back(what + " neither as before the command nor as the clean run made it: " + Joined(lines) +
                       " (before: " + (was == before.compared.end() ? "-" : Joined(was->second)) +
                       "; clean run: " + (made == clean.compared.end() ? "-" : Joined(made->second)) + ")");
  }
  return problems;
}

}  // namespace ombra::sweep
