// PDModel annotation operations: the annotations of a page and their keys.
#include "viewer/doc/annotations.h"

#include <algorithm>
#include <cstring>

#include "viewer/core/atoms.h"
#include "viewer/core/host_error.h"
#include "viewer/core/op_impls.h"
#include "viewer/doc/documents.h"
#include "viewer/doc/file_keys.h"
#include "viewer/doc/fixed_values.h"
#include "viewer/doc/pdf_dates.h"
#include "viewer/doc/real_numbers.h"
#include "viewer/doc/text_encoding.h"
#include "viewer/ui/notifications.h"

namespace ombra::viewer {

namespace {

// The index map of a slot list, made again after a change in the middle.
void IndexSlots(AnnotSlotList& list) {
  // Maps each indirect annotation to its index in the slot list. Direct dictionaries get no entry
  // and are found by a scan in IndexOnPage. If the same object appears twice in /Annots, emplace
  // keeps its first index.
  list.indexOf.clear();
  for (std::size_t i = 0; i < list.slots.size(); ++i) {
    const QPDFObjectHandle& dict = list.slots[i].dict;
    if (dict.isIndirect()) list.indexOf.emplace(dict.getObjGen(), static_cast<int>(i));
  }
  list.indexed = true;
}

// Drops the annotation lists read from `array`, but for `except`'s.
void DropListsOfArray(Document& doc, const QPDFObjectHandle& array, const PageObj* except) {
  // annotsReaders maps an /Annots array to the numbers of the pages whose lists were read from it.
  auto readers = doc.annotsReaders.find(array.getObjectPtr());
  if (readers == doc.annotsReaders.end()) return;
  for (Int32 number : readers->second) {
    PageObj* page = doc.pages[static_cast<std::size_t>(number)].get();
    // `except` is skipped because the caller has already updated that page's list in place.
    if (page != nullptr && page != except && page->annots.valid && page->annots.array.isSameObjectAs(array)) {
      page->annots.valid = false;
    }
  }
}

// Reads the page's /Annots into its list when it is not current; `isDictionary`
// is asked of every entry in order.
template <class IsDictionary>
const std::vector<AnnotSlot>& ReadSlots(PageObj& page, IsDictionary isDictionary) {
  AnnotSlotList& list = page.annots;
  // A current list is returned without calling `isDictionary` at all. RaiseUndatedAnnotations
  // depends on this to tell a fresh read from a cached one.
  if (list.valid) return list.slots;
  list.slots.clear();
  list.indexOf.clear();
  list.array = page.page.getKey("/Annots");
  if (list.array.isArray()) {
    std::vector<Int32>& readers = page.doc->annotsReaders[list.array.getObjectPtr()];
    // Records this page as a reader of the array, at most once, so DropListsOfArray can reach it
    // later.
    if (std::find(readers.begin(), readers.end(), page.number) == readers.end()) readers.push_back(page.number);
    const int n = list.array.getArrayNItems();
    list.slots.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
      QPDFObjectHandle item = list.array.getArrayItem(i);
      // Only dictionary entries become slots, each keeping its position in /Annots. For /Annots
      // [d0 null d2], slot 1 has position 2, so annotation indices and array positions can differ.
      if (isDictionary(item)) list.slots.push_back(AnnotSlot{i, item});
    }
  }
  list.valid = true;
  // The index map was cleared above and is rebuilt only when a lookup needs it.
  list.indexed = false;
  ++list.reads;
  return list.slots;
}

struct DictDate {
  // True when the /Annots entry is a dictionary.
  bool dictionary;
  // True when its /M parses as a date.
  bool dated;
};

// Whether an entry of /Annots is a dictionary and has a date: from the
// file's bytes where they tell it (no object made), else from qpdf.
DictDate DateOfEntry(FileKeys& file, QPDFObjectHandle item) {
  if (item.isIndirect()) {
    const FileKeys::Answer m = file.TextKey(item.getObjGen(), "/M");
    // The file shows the object has no /M: it is counted as a dictionary without a date.
    if (m.kind == FileKeys::Kind::kAbsent) return {true, false};
    if (m.kind == FileKeys::Kind::kText) return {true, ParsePdfDate(m.text).has_value()};
  }
  // For direct items and any other file answer, qpdf's own object is asked.
  if (!item.isDictionary()) return {false, false};
  return {true, HasDate(item)};
}

}  // namespace

const std::vector<AnnotSlot>& AnnotSlots(PageObj& page) {
  FileKeys& file = FileKeysOf(*page.doc);
  return ReadSlots(page, [&](QPDFObjectHandle& item) {
    // The file's answer comes first, so the object need not be parsed; qpdf is the fallback.
    return (item.isIndirect() && file.IsDictionary(item.getObjGen())) || item.isDictionary();
  });
}

void AnnotsMayHaveChanged(Document& doc, QPDFObjectHandle container) {
  // If the container is a page dictionary, that page's list is dropped. The call below drops every
  // page that read its list from the container as an /Annots array.
  const Int32 number = PageNumberOfObject(doc, container);
  if (number >= 0) {
    if (auto& page = doc.pages[static_cast<std::size_t>(number)]) page->annots.valid = false;
  }
  DropListsOfArray(doc, container, nullptr);
}

std::optional<AnnotRef> FindAnnot(Annot annot) {
  CosEntry* entry = EntryOf(AsCosObj(annot));
  if (entry == nullptr) return std::nullopt;
  // Removed annotations, and objects never used as annotations, are not valid.
  if (entry->annot != AnnotState::kUnplaced && entry->annot != AnnotState::kOnPage) {
    return std::nullopt;
  }
  if (!entry->obj.isDictionary()) return std::nullopt;
  return AnnotRef{entry->doc, entry, entry->obj, annot};
}

AnnotRef RequireAnnot(Annot annot, const char* what) {
  auto ref = FindAnnot(annot);
  if (!ref) RaiseHostError(kErrBadAnnot, std::string(what) + ": the annotation is not valid");
  return *ref;
}

Annot PlacedAnnotWords(Document& doc, QPDFObjectHandle dict) {
  const CosObj words = WordsOfDictionary(doc, dict);
  if (CosEntry* entry = EntryOf(words)) {
    // A dictionary found on a page counts as placed, whether it had no state yet or was made by
    // NewAnnot.
    if (entry->annot == AnnotState::kNone || entry->annot == AnnotState::kUnplaced) {
      entry->annot = AnnotState::kOnPage;
    }
  }
  return FromCosObj<Annot>(words);
}

bool HasDate(QPDFObjectHandle dict) {
  QPDFObjectHandle m = dict.getKey("/M");
  // /M must be a string that parses as a PDF date; any other value counts as undated.
  return m.isString() && ParsePdfDate(m.getUTF8Value()).has_value();
}

void NotifyKeyChanged(const AnnotRef& annot, const char* key) {
  // `key` is the bare name, without a slash, so the atom matches what SetKey and PutAnnotKey pass.
  RaiseAnnotKeyChanged(annot.words, AtomOf(key));
}

void RaiseUndatedAnnotations(Doc handle) {
  Document& doc = DocumentOf(handle, "undated annotations");
  // The scan reads every annotation of the document: only when someone
  // listens.
  if (NotificationHandlers(kNotifyAnnotWithoutDate).empty()) return;
  // Collected first: handlers may change the document while they run. The
  // dates are read from the file where it can tell them, so that opening
  // does not make qpdf parse and keep every annotation.
  FileKeys& file = FileKeysOf(doc);
  std::vector<Annot> undated;
  // This vector stays parallel to the slot list. The reader fills it only when the page's list is
  // actually read now.
  std::vector<bool> dated;  // of the page's slots, in order
  for (std::size_t p = 0; p < doc.pageObjects.size(); ++p) {
    dated.clear();
    const std::vector<AnnotSlot>& slots =
        ReadSlots(PageRecord(doc, static_cast<Int32>(p)), [&](QPDFObjectHandle& item) {
          const DictDate entry = DateOfEntry(file, item);
          if (entry.dictionary) dated.push_back(entry.dated);
          return entry.dictionary;
        });
    // A cached list never calls the reader, so `dated` is left empty and the dates are taken again
    // from the slots.
    if (dated.size() != slots.size()) {  // the list was read before
      dated.clear();
      for (const AnnotSlot& slot : slots) dated.push_back(DateOfEntry(file, slot.dict).dated);
    }
    for (std::size_t i = 0; i < slots.size(); ++i) {
      if (!dated[i]) undated.push_back(PlacedAnnotWords(doc, slots[i].dict));
    }
  }
  for (const Annot& annot : undated) {
    // Each annotation is checked again before it is raised, because an earlier handler may have
    // removed it or given it a date.
    auto ref = FindAnnot(annot);
    if (ref && !HasDate(ref->dict)) RaiseAnnotWithoutDate(annot);
  }
}

namespace {

// An item that is not a number counts as 0.
double NumberAt(QPDFObjectHandle array, int index) {
  QPDFObjectHandle item = array.getArrayItem(index);
  return item.isNumber() ? item.getNumericValue() : 0.0;
}

// An annotation's index in the page's list; -1 when not there.
int IndexOnPage(PageObj& page, QPDFObjectHandle dict) {
  // Called first so the list is current before the index map is built or the slots are scanned.
  const std::vector<AnnotSlot>& slots = AnnotSlots(page);
  if (dict.isIndirect()) {
    if (!page.annots.indexed) IndexSlots(page.annots);
    auto found = page.annots.indexOf.find(dict.getObjGen());
    return found == page.annots.indexOf.end() ? -1 : found->second;
  }
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (slots[i].dict.isSameObjectAs(dict)) return static_cast<int>(i);
  }
  return -1;
}

// The page's /Annots array changed at `position` by `shift` (+1 an item put
// in, -1 one taken out). The page's own list was updated by the caller;
// other pages that share the array (a damaged file) read it again.
void ShiftSlotsAfter(PageObj& page, int position, int shift) {
  for (AnnotSlot& slot : page.annots.slots) {
    // Only slots at or after `position` move. Callers choose `position` so that the slot they just
    // added is not moved.
    if (slot.position >= position) slot.position += shift;
  }
  DropListsOfArray(*page.doc, page.annots.array, &page);
}

// The page's annotation at `index` (0 is the first); an index outside the
// page's list raises kErrBadAnnot with the operation's name.
const AnnotSlot& SlotAt(PageObj& page, Int32 index, const char* operation) {
  const std::vector<AnnotSlot>& slots = AnnotSlots(page);
  if (index < 0 || index >= static_cast<Int32>(slots.size())) {
    RaiseHostError(kErrBadAnnot, std::string(operation) + ": page " + std::to_string(page.number) +
                                     " has no annotation " + std::to_string(index));
  }
  return slots[static_cast<std::size_t>(index)];
}

// Puts an annotation into the page's list after `index` (-1 the front, -2
// or the last index the end) and raises notification 36.
void PlaceAnnot(PageObj& page, Int32 index, AnnotRef annot) {
  Document& doc = *page.doc;
  QPDFObjectHandle annots = page.page.getKey("/Annots");
  if (!annots.isArray()) {
    annots = QPDFObjectHandle::newArray();
    page.page.replaceKey("/Annots", annots);
    page.annots.valid = false;
  }
  const std::vector<AnnotSlot>& slots = AnnotSlots(page);
  const Int32 count = static_cast<Int32>(slots.size());
  Int32 place;  // the new annotation's index
  // With count 3: -2, 2 and 5 all give place 3 (the end), -1 or any other negative gives 0, and 0
  // gives 1. With an empty list, -1 also gives place 0, through the first branch.
  if (index == -2 || index >= count - 1) {
    place = count;
  } else if (index < 0) {
    place = 0;
  } else {
    place = index + 1;
  }
  AnnotSlotList& list = page.annots;
  if (place >= count) {
    // This is the array's length, not the slot count, because non-dictionary entries also take
    // positions.
    const int position = annots.getArrayNItems();
    annots.appendItem(annot.dict);
    list.slots.push_back(AnnotSlot{position, annot.dict});
    // A built map only needs the new entry added. If the map is not built, it is built later from
    // the slots.
    if (list.indexed && annot.dict.isIndirect()) list.indexOf.emplace(annot.dict.getObjGen(), count);
    // No existing slot is moved here; the call matters for dropping the lists of other pages that
    // share the array.
    ShiftSlotsAfter(page, position + 1, 1);
  } else {
    // This is the array position of the slot the new annotation goes in front of. It is read
    // before the list changes.
    const int position = slots[static_cast<std::size_t>(place)].position;
    annots.insertItem(position, annot.dict);
    // Shifting before the new slot is inserted moves the old slot from `position` to `position` +
    // 1 but leaves the new slot where it is.
    ShiftSlotsAfter(page, position, 1);
    list.slots.insert(list.slots.begin() + place, AnnotSlot{position, annot.dict});
    // Every later index changes, so the map is rebuilt when it is next needed.
    list.indexed = false;
  }
  // The /P link and the kOnPage state are what let InsertAnnot refuse to place the annotation a
  // second time.
  annot.dict.replaceKey("/P", page.page);
  annot.entry->annot = AnnotState::kOnPage;
  doc.MarkModified();
  RaiseAnnotAdded(AsPage(page), annot.words);
}

void PutAnnotKey(AnnotRef annot, const char* key, QPDFObjectHandle value, const char* atomName) {
  // `key` carries the leading slash; `atomName` is the bare name used for the notification atom.
  annot.dict.replaceKey(key, value);
  annot.doc->MarkModified();
  NotifyKeyChanged(annot, atomName);
}

}  // namespace

namespace impl::PDModel {

Annot NewAnnot(Page pageHandle, Atom subtype, const FixedRect* rect) {
  PageObj& page = PageOfHandle(pageHandle);
  const char* name = AtomText(subtype);
  // A subtype atom with no text, or an empty one, is refused.
  if (name == nullptr || *name == '\0') RaiseHostError(kErrBadArgument, "NewAnnot: no subtype");
  if (rect == nullptr) RaiseHostError(kErrBadArgument, "NewAnnot: no rectangle");
  Document& doc = *page.doc;
  QPDFObjectHandle dict = QPDFObjectHandle::newDictionary();
  dict.replaceKey("/Type", QPDFObjectHandle::newName("/Annot"));
  dict.replaceKey("/Subtype", QPDFObjectHandle::newName(std::string("/") + name));
  dict.replaceKey("/Rect", FixedRectArray(*rect));
  dict.replaceKey("/P", page.page);
  dict = NewIndirectObject(doc, dict);
  const CosObj words = WordsOf(doc, dict);
  // The annotation is valid but is not in any page's /Annots yet, even though /P already names the
  // page.
  EntryOf(words)->annot = AnnotState::kUnplaced;
  return FromCosObj<Annot>(words);
}

Annot AddNewAnnot(Page pageHandle, Int32 index, Atom subtype, const FixedRect* rect) {
  const Annot annot = NewAnnot(pageHandle, subtype, rect);
  PlaceAnnot(PageOfHandle(pageHandle), index, RequireAnnot(annot, "AddNewAnnot"));
  return annot;
}

void InsertAnnot(Page pageHandle, Int32 index, Annot annot) {
  PageObj& page = PageOfHandle(pageHandle);
  AnnotRef ref = RequireAnnot(annot, "InsertAnnot");
  // The annotation must belong to this document and must be unplaced. A removed annotation is
  // rejected by RequireAnnot first.
  if (ref.doc != page.doc) {
    RaiseHostError(kErrBadAnnot, "InsertAnnot: the annotation belongs to another document");
  }
  if (ref.entry->annot != AnnotState::kUnplaced) {
    RaiseHostError(kErrBadAnnot, "InsertAnnot: the annotation is on a page already");
  }
  PlaceAnnot(page, index, ref);
}

void RemoveAnnot(Page pageHandle, Int32 index) {
  PageObj& page = PageOfHandle(pageHandle);
  // The slot is copied because the erase below invalidates references into the list.
  const AnnotSlot slot = SlotAt(page, index, "RemoveAnnot");
  const Annot removed = PlacedAnnotWords(*page.doc, slot.dict);
  const CosObj words = AsCosObj(removed);
  FixedRect area{};
  // The area is read while the annotation is still valid, and views are told about it before it
  // leaves the page.
  GetAnnotRect(removed, &area);
  ViewsOnAnnotAreaChanged(page.doc->AsDoc(), removed, area);
  page.annots.array.eraseItem(slot.position);
  page.annots.slots.erase(page.annots.slots.begin() + index);
  page.annots.indexed = false;
  // The slot erased at `index` is not shifted. Later slots move down one array position.
  ShiftSlotsAfter(page, slot.position, -1);
  // Setting kRemoved makes FindAnnot reject any handle to this annotation from now on.
  if (CosEntry* entry = EntryOf(words)) entry->annot = AnnotState::kRemoved;
  page.doc->MarkModified();
  RaiseAnnotRemoved(pageHandle, index);
}

Annot GetAnnot(Page pageHandle, Int32 index) {
  PageObj& page = PageOfHandle(pageHandle);
  return PlacedAnnotWords(*page.doc, SlotAt(page, index, "GetAnnot").dict);
}

Int32 GetAnnotCount(Page pageHandle) {
  return static_cast<Int32>(AnnotSlots(PageOfHandle(pageHandle)).size());
}

Int32 GetAnnotIndex(Page pageHandle, Annot annot) {
  PageObj& page = PageOfHandle(pageHandle);
  auto ref = FindAnnot(annot);
  // Returns -1 for an invalid annotation or one from another document, as well as for one that is
  // not on this page.
  if (!ref || ref->doc != page.doc) return -1;
  return IndexOnPage(page, ref->dict);
}

Bool16 IsAnnotValid(Annot annot) { return FindAnnot(annot).has_value() ? 1 : 0; }

Bool16 AnnotsEqual(Annot a, Annot b) { return (a == b && a.id != 0) ? 1 : 0; }

Atom GetAnnotSubtype(Annot annot) {
  AnnotRef ref = RequireAnnot(annot, "GetAnnotSubtype");
  QPDFObjectHandle subtype = ref.dict.getKey("/Subtype");
  // A /Subtype that is not a name, or is only "/", gives kNullAtom. Otherwise the leading slash is
  // dropped.
  if (!subtype.isName() || subtype.getName().size() < 2) return kNullAtom;
  return AtomOf(std::string_view(subtype.getName()).substr(1));
}

void GetAnnotRect(Annot annot, FixedRect* out) {
  AnnotRef ref = RequireAnnot(annot, "GetAnnotRect");
  // Validity is checked even when there is nowhere to write the result.
  if (out == nullptr) return;
  QPDFObjectHandle rect = ref.dict.getKey("/Rect");
  *out = FixedRect{0, 0, 0, 0};
  if (!rect.isArray() || rect.getArrayNItems() < 4) return;
  const double x1 = NumberAt(rect, 0), y1 = NumberAt(rect, 1);
  const double x2 = NumberAt(rect, 2), y2 = NumberAt(rect, 3);
  *out = FixedRect{ToFixed(std::min(x1, x2)), ToFixed(std::max(y1, y2)), ToFixed(std::max(x1, x2)),
                   ToFixed(std::min(y1, y2))};
}

void SetAnnotRect(Annot annot, const FixedRect* rect) {
  AnnotRef ref = RequireAnnot(annot, "SetAnnotRect");
  if (rect == nullptr) RaiseHostError(kErrBadArgument, "SetAnnotRect: no rectangle");
  FixedRect old{};
  // The old area is read before the write so that views are told about both the area left and the
  // area taken.
  GetAnnotRect(annot, &old);
  const FixedRect changed = *rect;
  ViewsOnAnnotAreaChanged(ref.doc->AsDoc(), annot, old);
  PutAnnotKey(ref, "/Rect", FixedRectArray(changed), "Rect");
  ViewsOnAnnotAreaChanged(ref.doc->AsDoc(), annot, changed);
}

Bool16 GetAnnotColor(Annot annot, Color* out) {
  AnnotRef ref = RequireAnnot(annot, "GetAnnotColor");
  Color color{kColorSpaceRGB, {0, 0, 0, 0}};
  QPDFObjectHandle c = ref.dict.getKey("/C");
  bool found = false;
  if (c.isArray()) {
    const int n = c.getArrayNItems();
    double r = 0, g = 0, b = 0;
    // The result is always RGB. One component is gray copied to all three channels. Four
    // components are CMYK: [0 0 0 0.5] gives 0.5 in each channel, and [1 0 0 0] gives r 0, g 1, b
    // 1.
    if (n == 1) {
      r = g = b = NumberAt(c, 0);
      found = true;
    } else if (n == 3) {
      r = NumberAt(c, 0), g = NumberAt(c, 1), b = NumberAt(c, 2);
      found = true;
    } else if (n == 4) {
      const double k = NumberAt(c, 3);
      r = (1 - NumberAt(c, 0)) * (1 - k);
      g = (1 - NumberAt(c, 1)) * (1 - k);
      b = (1 - NumberAt(c, 2)) * (1 - k);
      found = true;
    }
    // An array of any other length leaves all three channels at 0, and the function returns 0.
    color.value[0] = ToFixed(r);
    color.value[1] = ToFixed(g);
    color.value[2] = ToFixed(b);
  }
  if (out != nullptr) *out = color;
  return found ? 1 : 0;
}

void SetAnnotColor(Annot annot, const Color* color) {
  AnnotRef ref = RequireAnnot(annot, "SetAnnotColor");
  if (color == nullptr) RaiseHostError(kErrBadArgument, "SetAnnotColor: no colour");
  // Colour spaces: 0 gray, 1 RGB, 2 CMYK; others are taken as RGB.
  const int components = color->space == 0 ? 1 : color->space == 2 ? 4 : 3;
  std::vector<QPDFObjectHandle> values;
  for (int i = 0; i < components; ++i) {
    values.push_back(FixedReal(color->value[i]));
  }
  PutAnnotKey(ref, "/C", QPDFObjectHandle::newArray(values), "C");
}

Int32 GetAnnotTitle(Annot annot, char* buffer, Int32 size) {
  AnnotRef ref = RequireAnnot(annot, "GetAnnotTitle");
  return CopyBounded(TextStringTo1252(ref.dict.getKey("/T")), buffer, size);
}

void SetAnnotTitle(Annot annot, const char* text, Int32 length) {
  AnnotRef ref = RequireAnnot(annot, "SetAnnotTitle");
  std::string_view title;
  if (text != nullptr) {
    // A negative length reads up to the terminating NUL. Otherwise reading stops at `length` or
    // the first NUL, so ("abc\0de", 6) gives "abc". A null `text` writes an empty title.
    title = length < 0 ? std::string_view(text) : std::string_view(text, strnlen(text, static_cast<std::size_t>(length)));
  }
  PutAnnotKey(ref, "/T", TextStringFrom1252(title), "T");
}

Bool16 GetAnnotDate(Annot annot, DateRecord* out) {
  AnnotRef ref = RequireAnnot(annot, "GetAnnotDate");
  QPDFObjectHandle m = ref.dict.getKey("/M");
  // Returns 0, and leaves `out` untouched, when /M is missing or does not parse.
  if (!m.isString()) return 0;
  auto date = ParsePdfDate(m.getUTF8Value());
  if (!date) return 0;
  if (out != nullptr) *out = *date;
  return 1;
}

void SetAnnotDate(Annot annot, const DateRecord* date) {
  AnnotRef ref = RequireAnnot(annot, "SetAnnotDate");
  if (date == nullptr) RaiseHostError(kErrBadArgument, "SetAnnotDate: no date");
  PutAnnotKey(ref, "/M", QPDFObjectHandle::newString(FormatPdfDate(*date)), "M");
}

CosObj GetAnnotCosObject(Annot annot) {
  auto ref = FindAnnot(annot);
  // A valid annotation's Cos object carries the same words as the annotation itself.
  return ref ? AsCosObj(annot) : NullCosObj();
}

CosObj GetAnnotDict(Annot annot) { return GetAnnotCosObject(annot); }

void SetAnnotFlags(Annot annot, Int32 flags) {
  AnnotRef ref = RequireAnnot(annot, "SetAnnotFlags");
  // /F is written as given; the notification names "F".
  PutAnnotKey(ref, "/F", QPDFObjectHandle::newInteger(flags), "F");
}

}  // namespace impl::PDModel

}  // namespace ombra::viewer
