// The "Cos" operations: objects of a document as two-word values.
#include <cstdint>
#include <set>

#include "viewer/core/atoms.h"
#include "viewer/core/host_error.h"
#include "viewer/core/op_impls.h"
#include "viewer/doc/annotations.h"
#include "viewer/doc/cos_table.h"
#include "viewer/doc/document.h"
#include "viewer/doc/fixed_values.h"
#include "viewer/doc/real_numbers.h"
#include "viewer/ui/notifications.h"

namespace ombra::viewer {

namespace {

// Arrays may grow by at most this many elements past their end at once.
constexpr Int32 kMaxArrayGap = 1 << 20;

// Prefixes "/" to the atom's text to make a qpdf key; an atom with no text or empty text raises
// kErrBadArgument, with `what` as the message prefix, so no bare "/" key is ever written. Atom
// text "Annots" gives "/Annots".
std::string KeyName(Atom key, const char* what) {
  const char* text = AtomText(key);
  if (text == nullptr || *text == '\0') RaiseHostError(kErrBadArgument, std::string(what) + ": no key");
  return std::string("/") + text;
}

// The dictionary of a dictionary or stream object; none otherwise.
QPDFObjectHandle DictionaryOf(QPDFObjectHandle obj) {
  if (obj.isDictionary()) return obj;
  if (obj.isStream()) return obj.getDict();
  return QPDFObjectHandle();
}

// True when `target` is `value` or is reachable from it through direct
// objects only: putting `value` into `target` would then make a loop of
// direct objects, which no file can hold.
bool ReachesDirectly(QPDFObjectHandle value, QPDFObjectHandle target) {
  // A reference cannot close a loop of direct objects, so indirect values end the walk; this also
  // keeps the walk from following references through the file.
  if (value.isIndirect()) return false;
  // This is identity and not equality: an equal but separate dictionary is no loop.
  if (value.isSameObjectAs(target)) return true;
  std::vector<QPDFObjectHandle> children;
  if (value.isArray()) {
    children = value.getArrayAsVector();
  } else if (value.isDictionary()) {
    for (auto& [k, v] : value.getDictAsMap()) children.push_back(v);
  }
  for (auto& child : children) {
    // Scalars hold nothing, so only arrays and dictionaries are walked further.
    if ((child.isArray() || child.isDictionary()) && ReachesDirectly(child, target)) return true;
  }
  return false;
}

// The object to store for a value put into a container of `doc`.
QPDFObjectHandle ValueToStore(Document& doc, CosObj value, QPDFObjectHandle container,
                              const char* what) {
  // Scalars held in the words resolve with a null doc and pass this check; a dead entry also
  // resolves with a null doc and yields a null object.
  CosValue v = Resolve(value);
  if (v.doc != nullptr && v.doc != &doc) {
    RaiseHostError(kErrBadArgument, std::string(what) + ": the value belongs to another document");
  }
  if ((v.obj.isArray() || v.obj.isDictionary()) && ReachesDirectly(v.obj, container)) {
    RaiseHostError(kErrBadArgument, std::string(what) + ": the value would contain itself");
  }
  // For a scalar held in the words this is the newly made direct object from Resolve.
  return v.obj;
}

bool IsNumberType(QPDFObjectHandle obj) { return obj.isInteger() || obj.isReal(); }

}  // namespace

namespace impl::Cos {

Bool16 ObjectsEqual(CosObj a, CosObj b) {
  if (a == b) return 1;
  CosValue x = Resolve(a);
  CosValue y = Resolve(b);
  // Two nulls are equal: {0,0}, a dead entry and a bad name all resolve to null.
  if (x.obj.isNull() && y.obj.isNull()) return 1;
  if (x.entry == nullptr || y.entry == nullptr) return 0;  // distinct words of scalars differ
  if (x.doc != y.doc) return 0;
  // Indirect objects match only by object number and generation, so an indirect object never
  // equals a direct one, even when their contents are the same.
  if (x.obj.isIndirect() || y.obj.isIndirect()) {
    return (x.obj.isIndirect() && y.obj.isIndirect() && x.obj.getObjGen() == y.obj.getObjGen()) ? 1 : 0;
  }
  if (x.obj.isSameObjectAs(y.obj)) return 1;
  // Scalars the words cannot hold compare by value.
  if (x.obj.isString() && y.obj.isString()) return x.obj.getStringValue() == y.obj.getStringValue();
  if (x.obj.isInteger() && y.obj.isInteger()) return x.obj.getIntValue() == y.obj.getIntValue();
  if (x.obj.isReal() && y.obj.isReal()) return x.obj.getNumericValue() == y.obj.getNumericValue();
  // Mixed types, and distinct arrays or dictionaries, differ even when their contents match.
  return 0;
}

Int32 GetObjectType(CosObj obj) {
  switch (obj.tag) {
    case kTagInteger: return kCosInteger;
    case kTagFixed: return kCosFixed;
    case kTagBoolean: return kCosBoolean;
    // A name's atom must still have text; otherwise the value reports as null.
    case kTagName: return AtomText(static_cast<Atom>(obj.id)) != nullptr ? kCosName : kCosNull;
    default: break;
  }
  // Entries and unknown tags are resolved; a dead entry falls to the default case, kCosNull.
  CosValue v = Resolve(obj);
  switch (v.obj.getTypeCode()) {
    case ::ot_integer: return kCosInteger;
    // Any real reports as Fixed, even one that no Fixed value holds exactly.
    case ::ot_real: return kCosFixed;
    case ::ot_boolean: return kCosBoolean;
    case ::ot_name: return kCosName;
    case ::ot_string: return kCosString;
    case ::ot_dictionary: return kCosDict;
    case ::ot_array: return kCosArray;
    case ::ot_stream: return kCosStream;
    default: return kCosNull;
  }
}

CosObj NewNull() { return NullCosObj(); }

CosObj NewFixed(CosDoc cosDoc, Bool16 indirect, Fixed value) {
  // Fixed is 16.16, so a zero low half means a whole number. 3.0 (0x00030000) becomes {3,
  // kTagInteger}; 1.5 (0x00018000) stays {0x00018000, kTagFixed}; -2.0 (0xFFFE0000) shifts to -2.
  const bool whole = (value & 0xFFFF) == 0;
  if (!indirect) {
    return whole ? CosObj{static_cast<UInt32>(value >> 16), kTagInteger}
                 : CosObj{static_cast<UInt32>(value), kTagFixed};
  }
  // Only an indirect number needs a document, so cosDoc is checked on this path alone.
  Document& doc = DocumentOf(cosDoc, "NewFixed");
  QPDFObjectHandle number = whole ? QPDFObjectHandle::newInteger(value >> 16)
                                  : FixedReal(value);
  return WordsOf(doc, NewIndirectObject(doc, number));
}

CosObj NewName(CosDoc cosDoc, Bool16 indirect, Atom name) {
  const char* text = AtomText(name);
  // The atom is checked before either path, so a direct name never holds an atom without text.
  if (text == nullptr || *text == '\0') RaiseHostError(kErrBadArgument, "NewName: no name");
  if (!indirect) return CosObj{name, kTagName};
  Document& doc = DocumentOf(cosDoc, "NewName");
  return WordsOf(doc, NewIndirectObject(doc, QPDFObjectHandle::newName(std::string("/") + text)));
}

CosObj NewArray(CosDoc cosDoc, Bool16 indirect, Int32 capacity) {
  // Checked even for a direct array, because a direct array is still an entry of this document.
  Document& doc = DocumentOf(cosDoc, "NewArray");
  if (capacity < 0) RaiseHostError(kErrBadArgument, "NewArray: negative capacity");
  QPDFObjectHandle array = QPDFObjectHandle::newArray();
  if (indirect) array = NewIndirectObject(doc, array);
  return WordsOf(doc, array);
}

Fixed GetFixedValue(CosObj obj) {
  if (obj.tag == kTagFixed) return static_cast<Fixed>(obj.id);
  // A whole number held in the two words: no object to make for it.
  if (obj.tag == kTagInteger) return ToFixed(static_cast<double>(static_cast<Int32>(obj.id)));
  CosValue v = Resolve(obj);
  // Non-numbers, null and dead entries give 0.
  return IsNumberType(v.obj) ? ToFixed(v.obj.getNumericValue()) : 0;
}

Bool16 GetBooleanValue(CosObj obj) {
  CosValue v = Resolve(obj);
  // Anything that is not a boolean, null included, answers 0.
  return v.obj.isBool() && v.obj.getBoolValue() ? 1 : 0;
}

const char* GetStringValue(CosObj obj, Int32* length) {
  // Cleared first, so the "" path reports length 0.
  if (length != nullptr) *length = 0;
  CosEntry* entry = EntryOf(obj);
  // Strings are never held in the words, so only an entry can answer one.
  if (entry == nullptr || !entry->obj.isString()) return "";
  // The bytes are kept in the entry so that the returned pointer outlives this call; it is only
  // good while the entry lives, since DropEntries clears them. The length is returned because the
  // bytes may contain zeros.
  if (!entry->bytesCached) {
    entry->bytes = entry->obj.getStringValue();
    entry->bytesCached = true;
  }
  if (length != nullptr) *length = static_cast<Int32>(entry->bytes.size());
  return entry->bytes.c_str();
}

CosObj GetDictValue(CosObj dict, Atom key) {
  CosValue v = Resolve(dict);
  QPDFObjectHandle d = DictionaryOf(v.obj);
  const char* text = AtomText(key);
  // A bad dictionary or key reads as null rather than raising, unlike PutDictValue.
  if (v.doc == nullptr || !d.isInitialized() || text == nullptr || *text == '\0') return NullCosObj();
  return WordsOf(*v.doc, d.getKey(std::string("/") + text));
}

void PutDictValue(CosObj dict, Atom key, CosObj value) {
  CosValue v = Resolve(dict);
  QPDFObjectHandle d = DictionaryOf(v.obj);
  if (v.doc == nullptr || !d.isInitialized()) {
    RaiseHostError(kErrBadArgument, "PutDictValue: not a dictionary");
  }
  const std::string name = KeyName(key, "PutDictValue");
  QPDFObjectHandle stored = ValueToStore(*v.doc, value, d, "PutDictValue");
  // A null value, including a dead entry, removes the key rather than storing a null.
  if (stored.isNull()) {
    d.removeKey(name);
  } else {
    d.replaceKey(name, stored);
  }
  // Follow-up work depends on the key: an /Annots write goes to the annotation code, a page box
  // key bumps boxEdits, and /First or /Next invalidates the cached outline ends.
  if (name == "/Annots") AnnotsMayHaveChanged(*v.doc, d);
  if (IsPageBoxKey(name)) ++v.doc->boxEdits;
  if (name == "/First" || name == "/Next") v.doc->outlineEnds.clear();
  v.doc->MarkModified();
  // The words of the dictionary double as annotation words, so listeners are told when the written
  // dictionary is a known annotation.
  if (auto annot = FindAnnot(FromCosObj<Annot>(dict))) {
    RaiseAnnotKeyChanged(annot->words, key);
  }
}

CosObj GetArrayElement(CosObj array, Int32 index) {
  CosValue v = Resolve(array);
  // A non-array, a dead entry or an out-of-range index reads as null and raises nothing.
  if (v.doc == nullptr || !v.obj.isArray() || index < 0 || index >= v.obj.getArrayNItems()) {
    return NullCosObj();
  }
  return WordsOf(*v.doc, v.obj.getArrayItem(index));
}

void PutArrayElement(CosObj array, Int32 index, CosObj value) {
  CosValue v = Resolve(array);
  if (v.doc == nullptr || !v.obj.isArray()) {
    RaiseHostError(kErrBadArgument, "PutArrayElement: not an array");
  }
  const Int32 length = v.obj.getArrayNItems();
  // A write may land past the end by up to kMaxArrayGap; the gap is filled with nulls. With length
  // 3 and index 5, nulls go to items 3 and 4, then the value to item 5.
  if (index < 0 || index - length > kMaxArrayGap) {
    RaiseHostError(kErrBadArgument, "PutArrayElement: index " + std::to_string(index) +
                                        " outside the array of " + std::to_string(length));
  }
  // The value is checked before any gap is filled, so a refused value leaves the array unchanged.
  QPDFObjectHandle stored = ValueToStore(*v.doc, value, v.obj, "PutArrayElement");
  if (index < length) {
    v.obj.setArrayItem(index, stored);
  } else {
    for (Int32 i = length; i < index; ++i) v.obj.appendItem(QPDFObjectHandle::newNull());
    v.obj.appendItem(stored);
  }
  // Any array may be a page's /Annots, so every write is reported.
  AnnotsMayHaveChanged(*v.doc, v.obj);
  NoteArrayWrite(*v.doc, v.obj);
  v.doc->MarkModified();
}

Int32 GetArrayLength(CosObj array) {
  CosValue v = Resolve(array);
  // Non-arrays and dead entries answer 0.
  return v.obj.isArray() ? v.obj.getArrayNItems() : 0;
}

}  // namespace impl::Cos

}  // namespace ombra::viewer
