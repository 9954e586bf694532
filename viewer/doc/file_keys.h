// Keys of an indirect dictionary read straight from the bytes the document
// was opened from, without making qpdf parse the object.
//
// qpdf keeps every object it has parsed for the document's life; a note's
// dictionary costs it about 130 allocations and 7 KB, and parsing a page
// object some 100,000 instructions. Passes over every annotation or page
// of a document (the date of each annotation for notification 39, which
// entries of /Annots are dictionaries, the page tree at open) read here
// instead:
//
//   FileKeys& file = FileKeysOf(doc);
//   FileKeys::Answer date = file.TextKey(item.getObjGen(), "/M");
//   if (date.kind == FileKeys::Kind::kUnknown) { ... ask qpdf ... }
//
// The answer is kept to what the bytes say beyond doubt; anything else is
// kUnknown (or false) and the caller asks qpdf, whose answer is the truth:
//   kAbsent  the object is a dictionary (not a stream) without the key;
//   kText    the key holds a literal string of printable ASCII without
//            escapes (a date as PDF writers write it); `text` is that string;
//   kName    the key holds a name without escapes; `text` is the name
//            without its slash;
//   kArray   the key holds an array written in place (not a reference);
//   kOther   the key holds any other value (a reference is one: what it
//            stands for is qpdf's to say).
// `text` is valid while the document is open. The object must be an
// uncompressed object of a cross-reference entry at whose offset
// "N G obj << ... >> endobj" stands, in plain syntax: no comments, no
// escapes in key names, each asked key at most once.
//
// Every answer is kUnknown for an encrypted document (its strings are
// encrypted), one whose header is not at the start of the file (offsets
// are counted from the header), one that was edited since it was opened,
// one qpdf has warned about (a damaged file whose cross-reference table it
// may have rebuilt), and from the moment either happens.
//
// Each document has one reader, made when the file is opened
// (FileKeysOf), so that it judges qpdf's warnings from the start.
#pragma once

#include <qpdf/QPDFObjGen.hh>
#include <qpdf/QPDFXRefEntry.hh>

#include <cstddef>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace ombra::viewer {

struct Document;

class FileKeys {
 public:
  enum class Kind { kUnknown, kAbsent, kText, kName, kArray, kOther };
  struct Answer {
    Kind kind = Kind::kUnknown;
    std::string_view text;  // kText only
  };

  explicit FileKeys(Document& doc);

  // `key` with its slash, e.g. "/M": kUnknown, kAbsent or kText only.
  Answer TextKey(QPDFObjGen object, std::string_view key);

  // The object's dictionary read once for several keys (with their
  // slashes, at most 8): true with answers[i] for keys[i] (never kUnknown),
  // or false when the bytes do not say beyond doubt.
  bool Keys(QPDFObjGen object, std::span<const std::string_view> keys, std::span<Answer> answers);

  // True when the object is certainly a dictionary (not a stream); false
  // when it is not, or the bytes do not say.
  bool IsDictionary(QPDFObjGen object);

  // The highest object number of the cross-reference table read at open,
  // while qpdf has warned of nothing (a table it rebuilt may differ, a page
  // tree it mended holds objects it made); 0 otherwise.
  int HighestObject() const;

  // The numbers of the object streams that the table read at open stores
  // objects in, ascending.
  const std::vector<int>& ObjectStreams() const { return objectStreams_; }

 private:
  bool Trusted() const;

  Document& doc_;
  std::string_view bytes_;
  // The table's objects stored uncompressed, in object order, with the
  // offset of each (a sorted array: a copy of qpdf's table as a tree took
  // a node of memory for each object of the file).
  std::vector<std::pair<QPDFObjGen, qpdf_offset_t>> offsets_;
  int highest_ = 0;
  std::vector<int> objectStreams_;
  bool tableRead_ = false;
  std::size_t warnings_ = 0;
  bool usable_ = false;
};

// The document's reader (made by the first call, which opening makes).
FileKeys& FileKeysOf(Document& doc);

// What the bytes at `offset` say of keys of object `object` (FileKeys'
// rules, without the document's state); kept apart for tests.
bool KeysAt(std::string_view bytes, std::size_t offset, QPDFObjGen object,
            std::span<const std::string_view> keys, std::span<FileKeys::Answer> answers);
FileKeys::Answer TextKeyAt(std::string_view bytes, std::size_t offset, QPDFObjGen object,
                           std::string_view key);

}  // namespace ombra::viewer
