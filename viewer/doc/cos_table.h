// The objects that plug-ins hold as two-word values (CosObj, Annot, Action,
// Dest, Bookmark, FileSpec all share this one representation).
//
// Scalars are held in the two words themselves: an integer that fits 32
// bits, a real number that is an exact Fixed value, a boolean, a name (by its
// atom). Every other object (strings, arrays, dictionaries, streams, other
// numbers) is an entry of the viewer's object table: word 0 is the entry's
// id, word 1 the entry tag. An object always answers the same words: an
// indirect object by its object number, a direct one by its identity. {0, 0}
// is the null object. Entries are never reused; the entries of a document
// become invalid when it closes and answer as the null object from then on.
//
// An annotation's two words are those of its dictionary, and so are an
// action's, a destination's and an outline entry's: a plug-in may hand the
// words of PDModel::GetAnnotCosObject to PDModel::AnnotsEqual.
#pragma once

#include <qpdf/QPDFObjectHandle.hh>

#include <string>

#include "frame/host/host_api.h"
#include "viewer/doc/document.h"

namespace ombra::viewer {

inline constexpr UInt32 kTagEntry = 0x40000000;
inline constexpr UInt32 kTagInteger = 0xC0000001;
inline constexpr UInt32 kTagFixed = 0xC0000002;
inline constexpr UInt32 kTagBoolean = 0xC0000003;
inline constexpr UInt32 kTagName = 0xC0000004;

// What an entry is to the annotation operations.
enum class AnnotState : unsigned char {
  kNone,      // not known as an annotation
  kUnplaced,  // made by NewAnnot, not on a page yet
  kOnPage,    // on a page of its document
  kRemoved,   // removed from its page: invalid for good
};

struct CosEntry {
  Document* doc = nullptr;  // null once the document closed
  QPDFObjectHandle obj;
  AnnotState annot = AnnotState::kNone;
  // Storage of the bytes answered by Cos::GetStringValue.
  std::string bytes;
  bool bytesCached = false;
  // A link whose /Dest stands for a GoTo action: that action's id.
  UInt32 impliedAction = 0;
  // A remote action without an explicit destination: the destination of the
  // target file's first page that stands for it.
  UInt32 impliedDest = 0;
};

// A resolved two-word value. For a scalar held in the words, doc and entry
// are null and obj is a new direct object; for the null object or a value
// that is no longer valid, obj is a null object.
struct CosValue {
  Document* doc = nullptr;
  CosEntry* entry = nullptr;
  QPDFObjectHandle obj;
  bool IsNull() { return obj.isNull(); }
};

inline CosObj NullCosObj() { return CosObj{0, 0}; }

template <class T>
CosObj AsCosObj(T value) { return CosObj{value.id, value.tag}; }
template <class T>
T FromCosObj(CosObj value) { return T{value.id, value.tag}; }

// The two words of an object of a document (interned).
CosObj WordsOf(Document& doc, QPDFObjectHandle obj);
// The same for an object the caller knows to be a dictionary (an entry of
// a page's annotation slots): qpdf is not made to parse it to see whether
// it is null.
CosObj WordsOfDictionary(Document& doc, QPDFObjectHandle dict);

// The entry of a two-word value, when it is a live table entry.
CosEntry* EntryOf(CosObj obj);

CosValue Resolve(CosObj obj);

// Entries made so far (tests use it to see that reading the same objects
// again makes none).
std::size_t CosEntryCount();

// Forgets the document's entries (at close).
void DropEntries(Document& doc);

}  // namespace ombra::viewer
