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

bool IsWhiteByte(char c) { return c == '\0' || c == '\t' || c == '\n' || c == '\f' || c == '\r' || c == ' '; }
bool IsDigitByte(char c) { return c >= '0' && c <= '9'; }
bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }

// Where the white space and comments that end at `at` begin. A comment
// runs from a % to the end of its line, so a line end in the white space
// may close a comment: the line before is then taken up to its first %.
std::size_t SkipBack(std::string_view bytes, std::size_t at) {
  for (;;) {
    bool lineEnd = false;
    while (at > 0 && IsWhiteByte(bytes[at - 1])) lineEnd |= IsLineEnd(bytes[--at]);
    if (!lineEnd) return at;
    std::size_t line = at;
    while (line > 0 && !IsLineEnd(bytes[line - 1])) --line;
    const void* percent = std::memchr(bytes.data() + line, '%', at - line);
    if (percent == nullptr) return at;
    at = static_cast<std::size_t>(static_cast<const char*>(percent) - bytes.data());
  }
}

// Where the digits that end at `at` begin; `at` when there are none.
std::size_t DigitsBack(std::string_view bytes, std::size_t at) {
  while (at > 0 && IsDigitByte(bytes[at - 1])) --at;
  return at;
}

// The object number of "N G" before a keyword that starts at `keyword`;
// 0 when the bytes there are not so shaped.
long NumberBefore(std::string_view bytes, std::size_t keyword) {
  // The keyword is a token of its own (most places the scan stops at are
  // inside other words or stream data, and end here).
  if (keyword == 0 || !IsWhiteByte(bytes[keyword - 1])) return 0;
  const std::size_t generationEnd = SkipBack(bytes, keyword);
  const std::size_t generation = DigitsBack(bytes, generationEnd);
  if (generation == generationEnd) return 0;
  const std::size_t numberEnd = SkipBack(bytes, generation);
  std::size_t number = DigitsBack(bytes, numberEnd);
  while (number < numberEnd && bytes[number] == '0') ++number;
  if (numberEnd - number > 9) return kMaxPlainObjectNumber;
  long value = 0;
  for (std::size_t i = number; i < numberEnd; ++i) value = value * 10 + (bytes[i] - '0');
  return std::min(value, kMaxPlainObjectNumber);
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
