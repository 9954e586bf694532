/*
 * Implements an in-memory host for unit tests. Each free function in the anonymous namespace
 * answers one host operation from the fields of the single installed FakeHost, reached through
 * H(). It also records calls, colours, dictionary writes and allocations for tests to inspect. The
 * constructor fills one vector of procedure pointers per table at each served operation's selector
 * and leaves every other entry null, then publishes the vectors' data through tables and
 * gBoundTables; the destructor clears both and frees any blocks still live. Text selections and
 * words are handed out as their index plus one cast to a handle, and atoms are interned strings
 * indexed from 1.
 */
#include "tests/tools/fake_host.h"

#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace ombra {
// Zero-initialised, so every table is null until a FakeHost constructor binds it, and null again
// after the destructor unbinds it.
HostTable gBoundTables[kTableCount] = {};
}

namespace ombra::test {

namespace {

// The installed host. The constructor sets it and the destructor clears it, and it is the guard
// that allows only one host at a time.
FakeHost* gCurrent = nullptr;

// Every operation below reads and writes the installed host through this, so calling one with no
// host installed throws from Current().
FakeHost& H() { return FakeHost::Current(); }

Atom AtomFromString(const char* name) { return H().Intern(name); }
const char* StringFromAtom(Atom atom);

// Answers the document only for the host's own view handle; any other view gets null. Setting
// document to null gives a view without a document.
ViewDoc GetPageViewDocument(PageView view) { return view == H().view ? H().document : nullptr; }
Atom GetSelectionType(ViewDoc) { return H().selectionType; }
void* GetSelection(ViewDoc) { return H().selectionData; }
void GetPageViewColor(PageView, Color* out) { *out = H().viewColor; }
// Every colour set is kept, in order, in colorsSet as well as becoming the current colour, so a
// test can check both what was drawn with and what was restored.
void SetPageViewColor(PageView, const Color* color) {
  H().viewColor = *color;
  H().colorsSet.push_back(*color);
}
// Each fill records the colour current at the moment of the call.
void FillRect(PageView, const DeviceRect* rect) { H().fills.push_back({*rect, H().viewColor}); }
void InvalidateRect(PageView, const DeviceRect* rect) { H().invalidated.push_back(*rect); }
ViewDoc GetFrontDocument() { return H().hasFrontDocument ? H().document : nullptr; }
// A null document, or any document other than the host's model, has zero pages.
Int32 GetPageCount(Doc doc) { return doc != nullptr && doc == H().model ? H().pageCount : 0; }
// A null message is recorded as an empty string, so the list keeps one entry per call.
void ShowMessage(const char* message) { H().messages.push_back(message != nullptr ? message : ""); }

Bool16 AnnotsEqual(Annot a, Annot b) { return a == b ? 1 : 0; }
// An annotation whose id is absent from annotValid counts as invalid, the same as one mapped to
// false.
Bool16 IsAnnotValid(Annot annot) {
  auto it = H().annotValid.find(annot.id);
  return it != H().annotValid.end() && it->second ? 1 : 0;
}
// The returned object carries the annotation's id, which is the key GetDictValue and PutDictValue
// use for their dictionaries; an invalid annotation throws.
CosObj GetAnnotDict(Annot annot) {
  if (!IsAnnotValid(annot)) throw std::logic_error("GetAnnotDict on an invalid annotation");
  return CosObj{annot.id, 0xD1C7};
}
// Copies exactly length characters into title. For example, text "abc" with length 2 stores "ab"
// and records titleLength -2.
void SetAnnotTitle(Annot, const char* text, Int32 length) {
  H().title.assign(text, static_cast<std::size_t>(length));
  H().titleLength = length;
  // The buffer handed over must be zero-terminated at the length.
  if (std::strlen(text) != static_cast<std::size_t>(length)) H().titleLength = -2;
  ++H().titleCalls;
}
void SetAnnotDate(Annot, const DateRecord* date) {
  H().date = *date;
  ++H().dateCalls;
}

CosObj NewNull() { return CosObj{0, 0}; }
// Each looked-up key is logged in order, and a missing key answers the null object. Indexing dicts
// with [] creates an empty dictionary for an id not seen before.
CosObj GetDictValue(CosObj dict, Atom key) {
  H().dictLookups.push_back(key);
  auto& entries = H().dicts[dict.id];
  auto it = entries.find(key);
  return it == entries.end() ? NewNull() : it->second;
}
// Logs the put, then stores the value, so a later GetDictValue on the same id and key sees it.
void PutDictValue(CosObj dict, Atom key, CosObj value) {
  H().dictPuts.push_back({dict, key, value});
  H().dicts[dict.id][key] = value;
}

Int32 GetTextSelectionRangeCount(TextSelection selection) {
  return static_cast<Int32>(H().SelectionAt(selection).ranges.size());
}
// Range i is read with at(), so an index outside 0..count-1 throws.
void GetTextSelectionRange(TextSelection selection, Int32 i, TextRange* out) {
  *out = H().SelectionAt(selection).ranges.at(static_cast<std::size_t>(i));
  ++H().rangeReads;
}
Int32 GetTextSelectionPage(TextSelection selection) { return H().SelectionAt(selection).page; }

// Counts every call, and the call whose 1-based number equals failAlloc answers null. With
// failAlloc 0 no call fails, because the count is already 1 at the first comparison. With
// failAlloc 2, the first call succeeds and the second fails.
void* AllocMemory(std::size_t size) {
  if (++H().allocCalls == H().failAlloc) return nullptr;
  // A zero-size request still gets a distinct one-byte block, so it can be tracked and freed.
  void* block = ::operator new(size == 0 ? 1 : size);
  std::memset(block, 0xAB, size == 0 ? 1 : size);  // not zeroed: callers zero it
  // Recorded by address, so FreeMemory can reject unknown blocks and tests can compare the live
  // blocks with the blocks selections own.
  H().liveBlocks[block] = size;
  return block;
}
// Null is ignored. A block not from AllocMemory, or one freed twice, throws because erase removes
// nothing.
void FreeMemory(void* block) {
  if (block == nullptr) return;
  if (H().liveBlocks.erase(block) != 1) throw std::logic_error("FreeMemory of an unknown block");
  ::operator delete(block);
}

// Marks the entry dead instead of removing it, so the other handles keep their indices. Its owned
// range block goes back through FreeMemory, and destroying it a second time throws in SelectionAt.
void DestroyTextSelection(TextSelection selection) {
  auto& s = H().SelectionAt(selection);
  s.alive = false;
  FreeMemory(s.ownedBlock);
  s.ownedBlock = nullptr;
}
// Only the host's page is accepted. The ranges are copied, and the selection then owns the
// caller's block and frees it on destruction, so the block must come from AllocMemory or that
// FreeMemory throws.
TextSelection NewTextSelection(Page page, TextRange* ranges, Int32 count) {
  if (page != H().page) throw std::logic_error("NewTextSelection on another page");
  std::vector<TextRange> copy(ranges, ranges + count);
  TextSelection made = H().AddTextSelection(std::move(copy), H().pageNumber);
  H().SelectionAt(made).ownedBlock = ranges;
  return made;
}
// Takes each word whose centre 10*i+4 lies within left..right and joins neighbours into one
// half-open range. For example, left 40 and right 68 hold centres 44, 54 and 64, giving {4,7};
// left 40 and right 48 take only word 4. The rectangle's top and bottom are not read.
TextSelection NewTextSelectionFromRect(Doc doc, Int32 pageNumber, const FixedRect* rect) {
  if (doc != H().model || pageNumber != H().pageNumber) throw std::logic_error("wrong page");
  std::vector<TextRange> ranges;
  for (Int32 i = 0; i < H().wordCount; ++i) {
    const Fixed centre = 10 * i + 4;
    if (centre < rect->left || centre > rect->right) continue;
    if (!ranges.empty() && ranges.back().end == i) {
      ranges.back().end = i + 1;
    } else {
      ranges.push_back({i, i + 1, 0, 0});
    }
  }
  return H().AddTextSelection(std::move(ranges), pageNumber);
}
// Hands out a fixed non-null handle and counts it. This count and wordLists return to zero only
// when each make and acquire is matched by a destroy and a release.
WordFinder NewWordFinder(Doc, Int32, void*, void*, Int32, Int16, void*) {
  ++H().wordFinders;
  return reinterpret_cast<WordFinder>(0x5000);
}
// Only the host's page has words; any other page reports zero.
void AcquireWordList(WordFinder, Int32 pageNumber, Word**, void*, Word**, Int32* count) {
  ++H().wordLists;
  *count = pageNumber == H().pageNumber ? H().wordCount : 0;
}
void ReleaseWordList(WordFinder, Int32) { --H().wordLists; }
void DestroyWordFinder(WordFinder) { --H().wordFinders; }

// Handles are index plus one, so word 0 is not the null handle; at() throws for a handle past
// placedWords.
const FakeHost::PlacedWord& PlacedWordOf(Word word) {
  const auto index = reinterpret_cast<std::uintptr_t>(word) - 1;
  return H().placedWords.at(index);
}
// Outside placedWords the answer is null rather than a throw.
Word GetWordAt(WordFinder, Int32 index) {
  if (index < 0 || static_cast<std::size_t>(index) >= H().placedWords.size()) return nullptr;
  return reinterpret_cast<Word>(static_cast<std::uintptr_t>(index) + 1);
}
// Each word has a single quad, at index 0; any other index answers 0 and leaves out untouched.
Bool16 GetWordQuad(Word word, Int32 index, Quad* out) {
  if (index != 0) return 0;
  const FixedRect& b = PlacedWordOf(word).box;
  *out = Quad{{b.left, b.top, b.right, b.top, b.left, b.bottom, b.right, b.bottom}};
  return 1;
}
Int32 GetWordLength(Word word) { return PlacedWordOf(word).length; }
// 16.16 fixed-point division. a is widened to 64 bits before the shift so the shift cannot
// overflow; for example 3.0 (0x30000) divided by 2.0 (0x20000) gives 0x18000, which is 1.5.
Fixed DivideFixed(Fixed a, Fixed b) {
  if (b == 0) throw std::logic_error("DivideFixed by 0");
  return static_cast<Fixed>((static_cast<std::int64_t>(a) << 16) / b);
}

Doc GetDocModel(ViewDoc doc) { return doc == H().document ? H().model : nullptr; }
Page GetPageViewPage(PageView) { return H().page; }
Int32 GetPageViewPageNumber(PageView) { return H().pageNumber; }
// With annotUnderPress set, every press finds annotation id 99; otherwise no press finds an
// annotation.
Bool16 FindAnnotAtPoint(PageView, Int16, Int16, Annot* out) {
  if (!H().annotUnderPress) return 0;
  *out = Annot{99, 1};
  return 1;
}
// Ignores the press point and answers the rectangle the test put in drag.
void DragNewRect(PageView, Int16, Int16, DeviceRect* out) { *out = H().drag; }
// Device and page coordinates are the same here, so the rectangle is copied field by field.
void DeviceRectToPage(PageView, const DeviceRect* rect, FixedRect* out) {
  *out = FixedRect{rect->left, rect->top, rect->right, rect->bottom};
}
Int32 GetModifierKeys() { return H().modifiers; }
// The host owns the current "Text" selection, so replacing or clearing it destroys that selection
// and frees its range block. Data of any other type is only forgotten, never freed.
void ReleaseCurrentSelection() {
  FakeHost& h = H();
  if (h.selectionType != kNullAtom && h.NameOf(h.selectionType) == "Text" && h.selectionData) {
    DestroyTextSelection(static_cast<TextSelection>(h.selectionData));
  }
  h.selectionType = kNullAtom;
  h.selectionData = nullptr;
}
// The old selection is released before the new data is stored, and the new data then belongs to
// the host.
void SetSelection(ViewDoc, Atom type, void* data, Bool16) {
  ReleaseCurrentSelection();
  H().selectionType = type;
  H().selectionData = data;
}
void ClearSelection(ViewDoc, Bool16) {
  ReleaseCurrentSelection();
  ++H().cleared;
}
void ShowSelection(ViewDoc) { ++H().shown; }

// The returned pointer points into one static string and stays valid only until the next call.
const char* StringFromAtom(Atom atom) {
  static std::string text;
  text = H().NameOf(atom);
  return text.c_str();
}

// Stores a procedure at its selector; at() throws if the selector lies past its table's size.
template <class Proc>
void Put(std::vector<GenericProc>& procs, int selector, Proc proc) {
  procs.at(static_cast<std::size_t>(selector)) = reinterpret_cast<GenericProc>(proc);
}

}  // namespace

// Refuses a second host while one is installed. Each vector is sized to its table and filled with
// nulls before the operations are placed, so operations that are not served read as null. The Win
// table holds a single null entry.
FakeHost::FakeHost() {
  if (gCurrent != nullptr) throw std::logic_error("one FakeHost at a time");
  gCurrent = this;
  auto& core = procs_[static_cast<int>(TableId::Core)];
  auto& cos = procs_[static_cast<int>(TableId::Cos)];
  auto& pd = procs_[static_cast<int>(TableId::PDModel)];
  auto& av = procs_[static_cast<int>(TableId::AcroView)];
  auto& support = procs_[static_cast<int>(TableId::AcroSupport)];
  core.assign(ops::Core::kTableSize, nullptr);
  support.assign(ops::AcroSupport::kTableSize, nullptr);
  cos.assign(ops::Cos::kTableSize, nullptr);
  pd.assign(ops::PDModel::kTableSize, nullptr);
  av.assign(ops::AcroView::kTableSize, nullptr);
  procs_[static_cast<int>(TableId::Win)].assign(1, nullptr);

  Put(core, ops::Core::AtomFromString_Selector, &AtomFromString);
  Put(core, ops::Core::StringFromAtom_Selector, &StringFromAtom);
  Put(av, ops::AcroView::GetPageViewDocument_Selector, &GetPageViewDocument);
  Put(av, ops::AcroView::GetSelectionType_Selector, &GetSelectionType);
  Put(av, ops::AcroView::GetSelection_Selector, &GetSelection);
  Put(av, ops::AcroView::GetPageViewColor_Selector, &GetPageViewColor);
  Put(av, ops::AcroView::SetPageViewColor_Selector, &SetPageViewColor);
  Put(av, ops::AcroView::FillRect_Selector, &FillRect);
  Put(av, ops::AcroView::InvalidateRect_Selector, &InvalidateRect);
  Put(pd, ops::PDModel::AnnotsEqual_Selector, &AnnotsEqual);
  Put(pd, ops::PDModel::IsAnnotValid_Selector, &IsAnnotValid);
  Put(pd, ops::PDModel::GetAnnotDict_Selector, &GetAnnotDict);
  Put(pd, ops::PDModel::SetAnnotTitle_Selector, &SetAnnotTitle);
  Put(pd, ops::PDModel::SetAnnotDate_Selector, &SetAnnotDate);
  Put(pd, ops::PDModel::GetTextSelectionRangeCount_Selector, &GetTextSelectionRangeCount);
  Put(pd, ops::PDModel::GetTextSelectionRange_Selector, &GetTextSelectionRange);
  Put(pd, ops::PDModel::GetTextSelectionPage_Selector, &GetTextSelectionPage);
  Put(pd, ops::PDModel::DestroyTextSelection_Selector, &DestroyTextSelection);
  Put(pd, ops::PDModel::NewTextSelection_Selector, &NewTextSelection);
  Put(pd, ops::PDModel::NewTextSelectionFromRect_Selector, &NewTextSelectionFromRect);
  Put(pd, ops::PDModel::NewWordFinder_Selector, &NewWordFinder);
  Put(pd, ops::PDModel::AcquireWordList_Selector, &AcquireWordList);
  Put(pd, ops::PDModel::ReleaseWordList_Selector, &ReleaseWordList);
  Put(pd, ops::PDModel::DestroyWordFinder_Selector, &DestroyWordFinder);
  Put(pd, ops::PDModel::GetWordAt_Selector, &GetWordAt);
  Put(pd, ops::PDModel::GetWordQuad_Selector, &GetWordQuad);
  Put(pd, ops::PDModel::GetWordLength_Selector, &GetWordLength);
  Put(support, ops::AcroSupport::DivideFixed_Selector, &DivideFixed);
  Put(av, ops::AcroView::GetDocModel_Selector, &GetDocModel);
  Put(av, ops::AcroView::GetPageViewPage_Selector, &GetPageViewPage);
  Put(av, ops::AcroView::GetPageViewPageNumber_Selector, &GetPageViewPageNumber);
  Put(av, ops::AcroView::FindAnnotAtPoint_Selector, &FindAnnotAtPoint);
  Put(av, ops::AcroView::DragNewRect_Selector, &DragNewRect);
  Put(av, ops::AcroView::DeviceRectToPage_Selector, &DeviceRectToPage);
  Put(av, ops::AcroView::GetModifierKeys_Selector, &GetModifierKeys);
  Put(av, ops::AcroView::SetSelection_Selector, &SetSelection);
  Put(av, ops::AcroView::ClearSelection_Selector, &ClearSelection);
  Put(av, ops::AcroView::ShowSelection_Selector, &ShowSelection);
  Put(av, ops::AcroView::GetFrontDocument_Selector, &GetFrontDocument);
  Put(av, ops::AcroView::ShowMessage_Selector, &ShowMessage);
  Put(pd, ops::PDModel::GetPageCount_Selector, &GetPageCount);
  Put(support, ops::AcroSupport::AllocMemory_Selector, &AllocMemory);
  Put(support, ops::AcroSupport::FreeMemory_Selector, &FreeMemory);
  Put(cos, ops::Cos::NewNull_Selector, &NewNull);
  Put(cos, ops::Cos::GetDictValue_Selector, &GetDictValue);
  Put(cos, ops::Cos::PutDictValue_Selector, &PutDictValue);

  // The vectors are not resized after this, so the data pointers bound here stay valid until the
  // destructor.
  for (int t = 0; t < kTableCount; ++t) {
    tables[t] = procs_[t].data();
    gBoundTables[t] = tables[t];
  }
}

FakeHost::~FakeHost() {
  // Whatever is still allocated (range blocks of live selections, and any
  // leak a test has already reported) goes with the host.
  for (auto& entry : liveBlocks) ::operator delete(entry.first);
  // Unbinding every table means a host call made after this point finds null instead of freed
  // vectors.
  for (auto& table : gBoundTables) table = nullptr;
  gCurrent = nullptr;
}

FakeHost& FakeHost::Current() {
  if (gCurrent == nullptr) throw std::logic_error("no FakeHost installed");
  return *gCurrent;
}

// Linear search from index 1, since slot 0 holds the empty name. An existing name returns its
// atom; a new one is appended and gets the next index.
Atom FakeHost::Intern(const std::string& name) {
  for (std::size_t i = 1; i < atoms_.size(); ++i) {
    if (atoms_[i] == name) return static_cast<Atom>(i);
  }
  atoms_.push_back(name);
  return static_cast<Atom>(atoms_.size() - 1);
}

// An atom that was never interned answers an empty name rather than throwing.
std::string FakeHost::NameOf(Atom atom) const {
  return atom < atoms_.size() ? atoms_[atom] : std::string();
}

// The handle is the list size after the push, which is the new entry's index plus one, so the
// first selection is handle 1.
TextSelection FakeHost::AddTextSelection(std::vector<TextRange> ranges, Int32 onPage) {
  FakeTextSelection made;
  made.page = onPage;
  made.ranges = std::move(ranges);
  textSelections.push_back(std::move(made));
  return reinterpret_cast<TextSelection>(static_cast<std::uintptr_t>(textSelections.size()));
}

// Undoes the +1 of AddTextSelection. A null handle wraps to a huge index and at() throws, just as
// it does past the end of the list; a destroyed entry throws too.
FakeHost::FakeTextSelection& FakeHost::SelectionAt(TextSelection selection) {
  const auto index = reinterpret_cast<std::uintptr_t>(selection) - 1;
  FakeTextSelection& s = textSelections.at(index);
  if (!s.alive) throw std::logic_error("use of a destroyed text selection");
  return s;
}

// Counts entries not yet destroyed; dead entries stay in the list.
int FakeHost::LiveTextSelections() const {
  int live = 0;
  for (const auto& s : textSelections) live += s.alive ? 1 : 0;
  return live;
}

}  // namespace ombra::test
