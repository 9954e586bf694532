/*
 * Maps qpdf objects to two-word values and back, through one process-wide table of entries held in
 * Docs().cos. Intern first tries to hold a scalar in the words themselves. Otherwise it looks the
 * object up in the document's indirectIds (by object number and generation) or directIds (by the
 * address of the underlying object), and makes a new table entry only when none is found, so the
 * same object keeps answering the same id. Resolve goes the other way: it rebuilds scalars as new
 * direct objects and reads entries from the table. DropEntries blanks a closing document's entries
 * in place without shrinking the table, so ids stay fixed and old words resolve to null.
 */
#include "viewer/doc/cos_table.h"

#include <cmath>
#include <cstdint>

#include "viewer/core/atoms.h"
#include "viewer/core/viewer_state.h"
#include "viewer/doc/doc_state.h"
#include "viewer/doc/real_numbers.h"

namespace ombra::viewer {

namespace {

// Ids are 1-based (the table index plus 1), so id 0 never names an entry. The first entry gets id
// 1 and sits at table[0]. Entries are only ever appended.
CosObj NewCosEntry(Document& doc, QPDFObjectHandle obj) {
  auto& table = Docs().cos;
  auto entry = std::make_unique<CosEntry>();
  entry->doc = &doc;
  entry->obj = obj;
  table.push_back(std::move(entry));
  return CosObj{static_cast<UInt32>(table.size()), kTagEntry};
}

// Scalars that the two words can hold.
bool InlineWords(QPDFObjectHandle obj, CosObj& out) {
  // A false result means the object needs a table entry.
  switch (obj.getTypeCode()) {
    case ::ot_null:
      out = NullCosObj();
      return true;
    case ::ot_boolean:
      out = CosObj{obj.getBoolValue() ? 1u : 0u, kTagBoolean};
      return true;
    case ::ot_integer: {
      const long long v = obj.getIntValue();
      // Integers beyond 32 bits go to an entry.
      if (v < INT32_MIN || v > INT32_MAX) return false;
      out = CosObj{static_cast<UInt32>(static_cast<Int32>(v)), kTagInteger};
      return true;
    }
    case ::ot_real: {
      // A real is held in the words only when it is an exact Fixed value. 1.5 scales to 98304 and
      // is held; 0.1 scales to 6553.6 and needs an entry. NaN fails the range test.
      const double scaled = obj.getNumericValue() * 65536.0;
      if (!(scaled >= INT32_MIN && scaled <= INT32_MAX) || std::floor(scaled) != scaled) {
        return false;
      }
      out = CosObj{static_cast<UInt32>(static_cast<Int32>(scaled)), kTagFixed};
      return true;
    }
    case ::ot_name: {
      const std::string name = obj.getName();
      // The name is stored as an atom, without its slash. A name whose atom comes back as
      // kNullAtom, such as the bare "/", goes to an entry.
      out = CosObj{AtomOf(name.size() > 1 ? std::string_view(name).substr(1) : std::string_view()),
                   kTagName};
      return out.id != kNullAtom;
    }
    default:
      return false;
  }
}

}  // namespace

namespace {

// `knownNotNull`: the caller knows the object is no null object, so an
// indirect one needs no look (qpdf would parse it to tell).
CosObj Intern(Document& doc, QPDFObjectHandle obj, bool knownNotNull) {
  // An uninitialized handle answers as null.
  if (!obj.isInitialized()) return NullCosObj();
  if (obj.isIndirect()) {
    // An entry is made for an object that is not null, and an object never
    // becomes null: one found needs no look.
    const QPDFObjGen og = obj.getObjGen();
    auto it = doc.indirectIds.find(og);
    if (it != doc.indirectIds.end()) return CosObj{it->second, kTagEntry};
    // Checking for null makes qpdf parse the object; page dictionaries skip the check as well.
    // Missing or free objects get no entry and answer {0,0}.
    if (!knownNotNull && !IsPageDictionary(doc, obj) && obj.isNull()) return NullCosObj();
    const CosObj words = NewCosEntry(doc, obj);
    doc.indirectIds.emplace(og, words.id);
    return words;
  }
  CosObj words;
  // Scalars are tried before identity, so equal scalars found in different places answer the same
  // words.
  if (InlineWords(obj, words)) return words;
  // Keyed by the underlying object, so separate handles to one direct object share an entry.
  const void* identity = obj.getObjectPtr();
  auto it = doc.directIds.find(identity);
  if (it != doc.directIds.end()) return CosObj{it->second, kTagEntry};
  words = NewCosEntry(doc, obj);
  doc.directIds.emplace(identity, words.id);
  return words;
}

}  // namespace

CosObj WordsOf(Document& doc, QPDFObjectHandle obj) { return Intern(doc, obj, false); }

CosObj WordsOfDictionary(Document& doc, QPDFObjectHandle dict) { return Intern(doc, dict, true); }

CosEntry* EntryOf(CosObj obj) {
  if (obj.tag != kTagEntry || obj.id == 0) return nullptr;
  auto& table = Docs().cos;
  // Ids past the table's end were never made.
  if (obj.id > table.size()) return nullptr;
  CosEntry* entry = table[obj.id - 1].get();
  // An entry dropped at close answers as missing.
  return entry->doc != nullptr ? entry : nullptr;
}

CosValue Resolve(CosObj obj) {
  CosValue value;
  switch (obj.tag) {
    case kTagEntry:
      if (CosEntry* entry = EntryOf(obj)) {
        value.doc = entry->doc;
        value.entry = entry;
        value.obj = entry->obj;
        return value;
      }
      break;
    case kTagInteger:
      // Each call builds a new object, so changing it changes nothing stored.
      value.obj = QPDFObjectHandle::newInteger(static_cast<Int32>(obj.id));
      return value;
    case kTagFixed: {
      const Int32 fixed = static_cast<Int32>(obj.id);
      value.obj = FixedReal(fixed);
      return value;
    }
    case kTagBoolean:
      value.obj = QPDFObjectHandle::newBool(obj.id != 0);
      return value;
    case kTagName:
      // Ids above 0xFFFF are refused before AtomText is asked.
      if (const char* text = obj.id <= 0xFFFF ? AtomText(static_cast<Atom>(obj.id)) : nullptr) {
        value.obj = QPDFObjectHandle::newName(std::string("/") + text);
        return value;
      }
      break;
    default:
      break;
  }
  // Dead entries, unknown tags and names without text all land here.
  value.obj = QPDFObjectHandle::newNull();
  return value;
}

std::size_t CosEntryCount() { return Docs().cos.size(); }

void DropEntries(Document& doc) {
  auto& table = Docs().cos;
  // Entries are blanked in place and not erased, so the other documents' ids keep their slots.
  auto drop = [&](UInt32 id) {
    if (id == 0 || id > table.size()) return;
    CosEntry& entry = *table[id - 1];
    entry.doc = nullptr;
    entry.obj = QPDFObjectHandle();
    entry.bytes.clear();
  };
  for (const auto& [og, id] : doc.indirectIds) drop(id);
  for (const auto& [ptr, id] : doc.directIds) drop(id);
  // The maps are cleared after the drops have used them.
  doc.indirectIds.clear();
  doc.directIds.clear();
}

}  // namespace ombra::viewer
