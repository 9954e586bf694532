#include "tests/tools/fake_host.h"

#include <cstring>
#include <stdexcept>

namespace ombra {
HostTable gBoundTables[kTableCount] = {};
}

namespace ombra::test {

namespace {

FakeHost* gCurrent = nullptr;

FakeHost& H() { return FakeHost::Current(); }

Atom AtomFromString(const char* name) { return H().Intern(name); }
const char* StringFromAtom(Atom atom);

ViewDoc GetPageViewDocument(PageView view) { return view == H().view ? H().document : nullptr; }
Atom GetSelectionType(ViewDoc) { return H().selectionType; }
void* GetSelection(ViewDoc) { return H().selectionData; }
void GetPageViewColor(PageView, Color* out) { *out = H().viewColor; }
void SetPageViewColor(PageView, const Color* color) { H().viewColor = *color; }
void FillRect(PageView, const DeviceRect* rect) { H().fills.push_back({*rect, H().viewColor}); }
void InvalidateRect(PageView, const DeviceRect* rect) { H().invalidated.push_back(*rect); }

Bool16 AnnotsEqual(Annot a, Annot b) { return a == b ? 1 : 0; }
Bool16 IsAnnotValid(Annot annot) {
  auto it = H().annotValid.find(annot.id);
  return it != H().annotValid.end() && it->second ? 1 : 0;
}
CosObj GetAnnotDict(Annot annot) {
  if (!IsAnnotValid(annot)) throw std::logic_error("GetAnnotDict on an invalid annotation");
  return CosObj{annot.id, 0xD1C7};
}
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
CosObj GetDictValue(CosObj dict, Atom key) {
  H().dictLookups.push_back(key);
  auto& entries = H().dicts[dict.id];
  auto it = entries.find(key);
  return it == entries.end() ? NewNull() : it->second;
}
void PutDictValue(CosObj dict, Atom key, CosObj value) {
  H().dictPuts.push_back({dict, key, value});
  H().dicts[dict.id][key] = value;
}

Int32 GetTextSelectionRangeCount(TextSelection selection) {
  const auto index = reinterpret_cast<std::uintptr_t>(selection) - 1;
  return static_cast<Int32>(H().textSelections.at(index).size());
}
void GetTextSelectionRange(TextSelection selection, Int32 i, TextRange* out) {
  const auto index = reinterpret_cast<std::uintptr_t>(selection) - 1;
  *out = H().textSelections.at(index).at(static_cast<std::size_t>(i));
  ++H().rangeReads;
}

const char* StringFromAtom(Atom atom) {
  static std::string text;
  text = H().NameOf(atom);
  return text.c_str();
}

template <class Proc>
void Put(std::vector<GenericProc>& procs, int selector, Proc proc) {
  procs.at(static_cast<std::size_t>(selector)) = reinterpret_cast<GenericProc>(proc);
}

}  // namespace

FakeHost::FakeHost() {
  if (gCurrent != nullptr) throw std::logic_error("one FakeHost at a time");
  gCurrent = this;
  auto& core = procs_[static_cast<int>(TableId::Core)];
  auto& cos = procs_[static_cast<int>(TableId::Cos)];
  auto& pd = procs_[static_cast<int>(TableId::PDModel)];
  auto& av = procs_[static_cast<int>(TableId::AcroView)];
  core.assign(ops::Core::kTableSize, nullptr);
  procs_[static_cast<int>(TableId::AcroSupport)].assign(ops::AcroSupport::kTableSize, nullptr);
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
  Put(cos, ops::Cos::NewNull_Selector, &NewNull);
  Put(cos, ops::Cos::GetDictValue_Selector, &GetDictValue);
  Put(cos, ops::Cos::PutDictValue_Selector, &PutDictValue);

  for (int t = 0; t < kTableCount; ++t) {
    tables[t] = procs_[t].data();
    gBoundTables[t] = tables[t];
  }
}

FakeHost::~FakeHost() {
  for (auto& table : gBoundTables) table = nullptr;
  gCurrent = nullptr;
}

FakeHost& FakeHost::Current() {
  if (gCurrent == nullptr) throw std::logic_error("no FakeHost installed");
  return *gCurrent;
}

Atom FakeHost::Intern(const std::string& name) {
  for (std::size_t i = 1; i < atoms_.size(); ++i) {
    if (atoms_[i] == name) return static_cast<Atom>(i);
  }
  atoms_.push_back(name);
  return static_cast<Atom>(atoms_.size() - 1);
}

std::string FakeHost::NameOf(Atom atom) const {
  return atom < atoms_.size() ? atoms_[atom] : std::string();
}

TextSelection FakeHost::AddTextSelection(std::vector<TextRange> ranges) {
  textSelections.push_back(std::move(ranges));
  return reinterpret_cast<TextSelection>(static_cast<std::uintptr_t>(textSelections.size()));
}

}  // namespace ombra::test
