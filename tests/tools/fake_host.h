// A small in-memory host for unit tests of plug-in helpers that call host
// operations through gBoundTables, without the viewer. It serves only the
// operations these helpers use and records what they did; every other table
// entry is null. One FakeHost is installed at a time; its constructor binds
// the tables and its destructor unbinds them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "frame/host/host_api.h"

namespace ombra::test {

struct DictPut {
  CosObj dict;
  Atom key;
  CosObj value;
};

struct RecordedFill {
  DeviceRect rect;
  Color color;  // the drawing colour at the time of the fill
};

class FakeHost {
 public:
  FakeHost();
  ~FakeHost();
  FakeHost(const FakeHost&) = delete;
  FakeHost& operator=(const FakeHost&) = delete;

  static FakeHost& Current();

  Atom Intern(const std::string& name);
  std::string NameOf(Atom atom) const;

  // The view and its document.
  PageView view = reinterpret_cast<PageView>(0x1000);
  ViewDoc document = reinterpret_cast<ViewDoc>(0x2000);
  Color viewColor{kColorSpaceRGB, {0x1111, 0x2222, 0x3333, 0}};

  // The current selection of `document`.
  Atom selectionType = kNullAtom;
  void* selectionData = nullptr;

  // Annotations: valid ones have a dictionary; keys in it by atom.
  std::map<UInt32, bool> annotValid;        // by annotation id
  std::map<UInt32, std::map<Atom, CosObj>> dicts;  // by annotation id
  std::vector<Atom> dictLookups;            // keys looked up, in order
  std::vector<DictPut> dictPuts;

  // Titles and dates set.
  std::string title;
  Int32 titleLength = -1;
  int titleCalls = 0;
  DateRecord date{};
  int dateCalls = 0;

  // The front document (`document`, or none) and its page count.
  bool hasFrontDocument = true;
  Int32 pageCount = 0;
  // Host notes shown (AcroView.ShowMessage), in order.
  std::vector<std::string> messages;

  // Drawing.
  std::vector<RecordedFill> fills;
  std::vector<DeviceRect> invalidated;

  // Text selections: a TextSelection handle is 1 + index into this list.
  // A selection made by NewTextSelection owns its range block (freed with
  // the selection); the current "Text" selection is owned by the host.
  struct FakeTextSelection {
    Int32 page = 0;
    std::vector<TextRange> ranges;
    bool alive = true;
    void* ownedBlock = nullptr;
  };
  std::vector<FakeTextSelection> textSelections;
  TextSelection AddTextSelection(std::vector<TextRange> ranges, Int32 page = 0);
  FakeTextSelection& SelectionAt(TextSelection selection);
  int LiveTextSelections() const;
  int rangeReads = 0;

  // The page shown by the view, its words and the input of a click. Word i
  // lies at device x 10*i .. 10*i+8, all on one line; device and page
  // coordinates are the same. A rectangle takes the words whose centre
  // (10*i+4) lies inside it.
  Doc model = reinterpret_cast<Doc>(0x3000);
  Page page = reinterpret_cast<Page>(0x4000);
  Int32 pageNumber = 0;
  Int32 wordCount = 20;
  bool annotUnderPress = false;
  DeviceRect drag{0, 0, 0, 0};
  Int32 modifiers = 0;
  int wordFinders = 0;     // made and not yet destroyed
  int wordLists = 0;       // acquired and not yet released
  int shown = 0;           // ShowSelection calls
  int cleared = 0;         // ClearSelection calls
  std::vector<Color> colorsSet;

  // Words with a place on the page, for the text scans' helpers: word i is
  // the handle i + 1 (GetWordAt answers null past the list); its quad is
  // upright over `box` (corners left-top, right-top, left-bottom,
  // right-bottom) and GetWordLength answers `length`.
  struct PlacedWord {
    FixedRect box;
    Int32 length = 1;
  };
  std::vector<PlacedWord> placedWords;

  // Memory: the nth AllocMemory call (1-based) fails when failAlloc is n.
  int allocCalls = 0;
  int failAlloc = 0;
  std::map<void*, std::size_t> liveBlocks;

  HostTable tables[kTableCount] = {};

 private:
  std::vector<std::string> atoms_{""};
  std::vector<GenericProc> procs_[kTableCount];
};

// Word ranges as text, "{first,end}" each, with "!" after a range whose two
// further values are not 0.
inline std::string Show(const std::vector<TextRange>& ranges) {
  std::string text;
  for (const TextRange& r : ranges) {
    text += "{" + std::to_string(r.first) + "," + std::to_string(r.end) + "}";
    if (r.reserved1 != 0 || r.reserved2 != 0) text += "!";
  }
  return text;
}

}  // namespace ombra::test
