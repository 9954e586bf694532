#include "viewer/doc/new_objects.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>

#include <algorithm>
#include <cstring>
#include <exception>
#include <memory>

#include "viewer/doc/document.h"
#include "viewer/doc/file_keys.h"

namespace ombra::viewer {

namespace {

// White space as qpdf's tokenizer reads it.
bool IsWhiteByte(char c) {
  return c == '\0' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r' || c == ' ';
}
bool IsDigitByte(char c) { return c >= '0' && c <= '9'; }
bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }

// Calls `found` with each place where the token before the white space and
// comments that end at `at` may end. A comment runs from a % to the end of
// its line, so a line end in the white space may close a comment; but a %
// inside a string starts none, and which % are inside strings only a read
// from the start of the file tells (a string may run over lines, stream data
// holds any bytes). So each reading counts: the line without a comment, and a
// comment from each % on it. Only the first % may have nothing but white
// space before it on its line, so the walk goes on to earlier lines from
// there alone.
template <typename Found>
void TokenEndsBefore(std::string_view bytes, std::size_t at, const Found& found) {
  const char* const data = bytes.data();
  for (;;) {
    bool lineEnd = false;
    while (at > 0 && IsWhiteByte(bytes[at - 1])) lineEnd |= IsLineEnd(bytes[--at]);
    found(at);
    if (!lineEnd) return;
    std::size_t line = at;
    while (line > 0 && !IsLineEnd(bytes[line - 1])) --line;
    const char* const first = static_cast<const char*>(std::memchr(data + line, '%', at - line));
    if (first == nullptr) return;
    const char* const lineEndAt = data + at;
    for (const char* p = first + 1; p < lineEndAt; ++p) {
      p = static_cast<const char*>(std::memchr(p, '%', static_cast<std::size_t>(lineEndAt - p)));
      if (p == nullptr) break;
      std::size_t end = static_cast<std::size_t>(p - data);
      while (IsWhiteByte(bytes[end - 1])) --end;  // stops at the first % at the latest
      found(end);
    }
    at = static_cast<std::size_t>(first - data);
  }
}

// Where the digits that end at `at` begin; `at` when there are none.
std::size_t DigitsBack(std::string_view bytes, std::size_t at) {
  while (at > 0 && IsDigitByte(bytes[at - 1])) --at;
  return at;
}

// Where the integer that ends at `at` begins, with its sign (qpdf reads
// "+0" and "-0" as 0); `at` when there are no digits.
std::size_t IntegerBack(std::string_view bytes, std::size_t at) {
  std::size_t begin = DigitsBack(bytes, at);
  if (begin < at && begin > 0 && (bytes[begin - 1] == '+' || bytes[begin - 1] == '-')) --begin;
  return begin;
}

// The value of the digits that end at `end` (a sign before them is not
// read: -9 counts as 9, which only errs upward); 0 when there are none.
long NumberEndingAt(std::string_view bytes, std::size_t end) {
  std::size_t number = DigitsBack(bytes, end);
  while (number < end && bytes[number] == '0') ++number;
  if (end - number > 9) return kMaxPlainObjectNumber;
  long value = 0;
  for (std::size_t i = number; i < end; ++i) value = value * 10 + (bytes[i] - '0');
  return std::min(value, kMaxPlainObjectNumber);
}

// The highest object number of "N G" before a keyword that starts at
// `keyword`, over every reading of the comments there; 0 when the bytes
// there are not so shaped.
long NumberBefore(std::string_view bytes, std::size_t keyword) {
  // The keyword is a token of its own (most places the scan stops at are
  // inside other words or stream data, and end here).
  if (keyword == 0 || !IsWhiteByte(bytes[keyword - 1])) return 0;
  long highest = 0;
  TokenEndsBefore(bytes, keyword, [&](std::size_t generationEnd) {
    const std::size_t generation = IntegerBack(bytes, generationEnd);
    if (generation == generationEnd) return;
    TokenEndsBefore(bytes, generation,
                    [&](std::size_t numberEnd) { highest = std::max(highest, NumberEndingAt(bytes, numberEnd)); });
  });
  return highest;
}

// The highest number before each `keyword` in the bytes.
long HighestBefore(std::string_view bytes, std::string_view keyword) {
  long highest = 0;
  const char last = keyword.back();
  const std::size_t before = keyword.size() - 1;
  const char* const start = bytes.data();
  const char* const end = start + bytes.size();
  for (const char* p = start + before; p < end;) {
    const char* found = static_cast<const char*>(std::memchr(p, last, static_cast<std::size_t>(end - p)));
    if (found == nullptr) break;
    if (std::memcmp(found - before, keyword.data(), before) == 0) {
      highest = std::max(highest, NumberBefore(bytes, static_cast<std::size_t>(found - before - start)));
    }
    p = found + 1;
  }
  return highest;
}

}  // namespace

long HighestNamedObject(std::string_view bytes) {
  return std::max(HighestBefore(bytes, "R"), HighestBefore(bytes, "obj"));
}

namespace {

// The highest number the objects stored in object streams name: their
// bytes are the streams' data. -1 when a stream cannot be read.
long HighestNamedInObjectStreams(Document& doc) {
  long highest = 0;
  try {
    for (int number : FileKeysOf(doc).ObjectStreams()) {
      const std::shared_ptr<Buffer> data = doc.pdf->getObject(number, 0).getStreamData(qpdf_dl_generalized);
      highest = std::max(highest, HighestNamedObject(std::string_view(
                                      reinterpret_cast<const char*>(data->getBuffer()), data->getSize())));
    }
  } catch (const std::exception&) {
    return -1;
  }
  return highest;
}

// The first number free for a new object in a plain file: above the table
// read at open, /Size and every number the file's bytes and object streams
// name. 0 when qpdf numbers the new objects: in a file qpdf warned of (its
// page tree mended: qpdf holds objects it made; its table rebuilt), one
// whose table was not read (encrypted), one whose object streams cannot be
// read, or one whose numbers run too high.
int FirstFreeNumber(Document& doc) {
  const long table = FileKeysOf(doc).HighestObject();
  if (table == 0) return 0;
  long highest = table;
  QPDFObjectHandle size = doc.pdf->getTrailer().getKey("/Size");
  if (size.isInteger()) {
    if (size.getIntValue() > kMaxPlainObjectNumber) return 0;
    highest = std::max(highest, static_cast<long>(size.getIntValue()) - 1);
  }
  highest = std::max(highest, HighestNamedObject(doc.bytes.View()));
  if (!FileKeysOf(doc).ObjectStreams().empty()) {
    const long packed = HighestNamedInObjectStreams(doc);
    if (packed < 0 || doc.pdf->numWarnings() != 0) return 0;
    highest = std::max(highest, packed);
  }
  return highest < kMaxPlainObjectNumber ? static_cast<int>(highest + 1) : 0;
}

}  // namespace

QPDFObjectHandle NewIndirectObject(Document& doc, QPDFObjectHandle obj) {
  if (doc.nextObjectNumber == 0) {
    doc.nextObjectNumber = FirstFreeNumber(doc);
    if (doc.nextObjectNumber == 0) doc.nextObjectNumber = -1;
  }
  if (doc.nextObjectNumber < 0) return doc.pdf->makeIndirectObject(obj);
  const QPDFObjGen og(doc.nextObjectNumber++, 0);
  doc.pdf->replaceObject(og, obj);
  return doc.pdf->getObject(og);
}

}  // namespace ombra::viewer
