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

  // Drawing.
  std::vector<RecordedFill> fills;
  std::vector<DeviceRect> invalidated;

  // Text selections: a TextSelection handle is 1 + index into this list.
  std::vector<std::vector<TextRange>> textSelections;
  TextSelection AddTextSelection(std::vector<TextRange> ranges);
  int rangeReads = 0;

  HostTable tables[kTableCount] = {};

 private:
  std::vector<std::string> atoms_{""};
  std::vector<GenericProc> procs_[kTableCount];
};

}  // namespace ombra::test
