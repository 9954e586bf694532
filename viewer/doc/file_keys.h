// A text key of an indirect dictionary read straight from the bytes the
// document was opened from, without making qpdf parse the object.
//
// qpdf keeps every object it has parsed for the document's life; a note's
// dictionary costs it about 130 allocations and 7 KB. A pass that needs one
// key of every annotation at open (the date of each, for notification 39)
// reads it here instead:
//
//   FileKeys file(doc);
//   FileKeys::Answer date = file.TextKey(item.getObjGen(), "/M");
//   if (date.kind == FileKeys::Kind::kUnknown) { ... ask qpdf ... }
//
// The answer is kept to what the bytes say beyond doubt; anything else is
// kUnknown and the caller asks qpdf, whose answer is the truth:
//   kAbsent  the object is a dictionary (not a stream) without the key;
//   kText    the object is a dictionary whose key holds a literal string of
//            printable ASCII without escapes (a date as PDF writers write
//            it); `text` is that string, valid while the document is open.
// The object must be an uncompressed object of a cross-reference entry at
// whose offset "N G obj << ... >> endobj" stands, in plain syntax: no
// comments, no escapes in key names, the key at most once.
//
// Every answer is kUnknown for an encrypted document (its strings are
// encrypted), one whose header is not at the start of the file (offsets
// are counted from the header), one that was edited since it was opened,
// one qpdf has warned about (a damaged file whose cross-reference table it
// may have rebuilt), and from the moment either happens.
#pragma once

#include <qpdf/QPDFObjGen.hh>
#include <qpdf/QPDFXRefEntry.hh>

#include <cstddef>
#include <map>
#include <string_view>

#include "viewer/doc/document.h"

namespace ombra::viewer {

class FileKeys {
 public:
  enum class Kind { kUnknown, kAbsent, kText };
  struct Answer {
    Kind kind = Kind::kUnknown;
    std::string_view text;  // kText only
  };

  explicit FileKeys(Document& doc);

  // `key` with its slash, e.g. "/M".
  Answer TextKey(QPDFObjGen object, std::string_view key);

 private:
  bool Trusted() const;

  Document& doc_;
  std::string_view bytes_;
  std::map<QPDFObjGen, QPDFXRefEntry> xref_;
  std::size_t warnings_ = 0;
  bool usable_ = false;
};

// What the bytes at `offset` say of `key` in object `object` (FileKeys'
// rules, without the document's state); kept apart for tests.
FileKeys::Answer TextKeyAt(std::string_view bytes, std::size_t offset, QPDFObjGen object,
                           std::string_view key);

}  // namespace ombra::viewer
