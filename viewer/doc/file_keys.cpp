#include "viewer/doc/file_keys.h"

#include <qpdf/QPDF.hh>

#include <algorithm>
#include <array>
#include <exception>
#include <map>
#include <memory>

#include "viewer/doc/document.h"

namespace ombra::viewer {

namespace {

// PDF's character classes, looked up (the reader runs over every
// annotation of a document at open).
constexpr unsigned char kWhite = 1;
constexpr unsigned char kDelimiter = 2;

constexpr std::array<unsigned char, 256> kClasses = [] {
  std::array<unsigned char, 256> classes{};
  for (unsigned char c : std::string_view("\0\t\n\f\r ", 6)) classes[c] = kWhite;
  for (unsigned char c : std::string_view("()<>[]{}/%")) classes[c] = kDelimiter;
  return classes;
}();

inline unsigned char ClassOf(char c) { return kClasses[static_cast<unsigned char>(c)]; }
inline bool IsWhite(char c) { return ClassOf(c) == kWhite; }
inline bool IsRegular(char c) { return ClassOf(c) == 0; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsHexDigit(char c) {
  return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Digits only, at most nine (an object or generation number).
bool IsUnsigned(std::string_view token) {
  if (token.empty() || token.size() > 9) return false;
  for (char c : token) {
    if (!IsDigit(c)) return false;
  }
  return true;
}

long UnsignedValue(std::string_view token) {
  long value = 0;
  for (char c : token) value = value * 10 + (c - '0');
  return value;
}

// [+-] digits, or [+-] digits . digits, with a digit on one side of the point.
bool IsNumber(std::string_view token) {
  std::size_t i = 0;
  if (i < token.size() && (token[i] == '+' || token[i] == '-')) ++i;
  bool digits = false, point = false;
  for (; i < token.size(); ++i) {
    if (IsDigit(token[i])) {
      digits = true;
    } else if (token[i] == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  return digits;
}

// Nesting deeper than this is left to qpdf.
constexpr int kMaxReadDepth = 32;

// Keys asked for in one reading, at most.
constexpr std::size_t kMaxKeys = 8;

// Reads PDF syntax from a position; every step answers false for what it
// does not take for certain, and the caller then answers kUnknown.
class Syntax {
 public:
  Syntax(std::string_view bytes, std::size_t at) : bytes_(bytes), at_(at) {}

  void SkipWhite() {
    while (at_ < bytes_.size() && IsWhite(bytes_[at_])) ++at_;
  }

  bool Ended() const { return at_ >= bytes_.size(); }
  char Next() const { return bytes_[at_]; }
  bool AtText(std::string_view text) const { return bytes_.substr(at_, text.size()) == text; }

  // The regular characters from here (a number, a keyword, a name's text).
  std::string_view Regular() {
    const std::size_t start = at_;
    while (at_ < bytes_.size() && IsRegular(bytes_[at_])) ++at_;
    return bytes_.substr(start, at_ - start);
  }

  std::string_view Token() {
    SkipWhite();
    return Regular();
  }

  // "N G obj" for the object, from exactly here.
  bool Header(QPDFObjGen object) {
    const std::string_view number = Regular();
    const std::string_view generation = Token();
    return IsUnsigned(number) && IsUnsigned(generation) &&
           UnsignedValue(number) == object.getObj() && UnsignedValue(generation) == object.getGen() &&
           Token() == "obj";
  }

  // A literal string from its "("; `simple` tells whether it is printable
  // ASCII without escapes, and `text` is then its content.
  bool LiteralString(bool* simple, std::string_view* text) {
    const std::size_t start = ++at_;
    *simple = true;
    int depth = 1;
    while (at_ < bytes_.size()) {
      const char c = bytes_[at_++];
      if (c == '\\') {
        *simple = false;
        if (at_ < bytes_.size()) ++at_;
      } else if (c == '(') {
        *simple = false;
        ++depth;
      } else if (c == ')') {
        if (--depth == 0) {
          *text = bytes_.substr(start, at_ - 1 - start);
          return true;
        }
      } else if (c < 0x20 || c > 0x7E) {
        *simple = false;
      }
    }
    return false;
  }

  // A hex string from its "<".
  bool HexString() {
    ++at_;
    while (at_ < bytes_.size()) {
      const char c = bytes_[at_++];
      if (c == '>') return true;
      if (!IsHexDigit(c) && !IsWhite(c)) return false;
    }
    return false;
  }

  // One value of any kind; an indirect reference "N G R" is one value.
  bool Value(int depth) {
    if (depth > kMaxReadDepth) return false;
    SkipWhite();
    if (Ended()) return false;
    const char c = Next();
    if (c == '/') {
      ++at_;
      Regular();
      return true;
    }
    if (c == '(') {
      bool simple = false;
      std::string_view text;
      return LiteralString(&simple, &text);
    }
    if (c == '<') return AtText("<<") ? Dictionary(depth + 1) : HexString();
    if (c == '[') return Array(depth + 1);
    if (!IsRegular(c)) return false;
    const std::string_view token = Regular();
    if (token == "true" || token == "false" || token == "null") return true;
    if (IsUnsigned(token)) {
      const std::size_t after = at_;
      if (IsUnsigned(Token()) && Token() == "R") return true;
      at_ = after;
      return true;
    }
    return IsNumber(token);
  }

  bool Array(int depth) {
    ++at_;
    for (;;) {
      SkipWhite();
      if (Ended()) return false;
      if (Next() == ']') {
        ++at_;
        return true;
      }
      if (!Value(depth)) return false;
    }
  }

  // A dictionary from its "<<", keys and values skipped.
  bool Dictionary(int depth) {
    at_ += 2;
    for (;;) {
      SkipWhite();
      if (AtText(">>")) {
        at_ += 2;
        return true;
      }
      if (Ended() || Next() != '/') return false;
      ++at_;
      Regular();
      if (!Value(depth)) return false;
    }
  }

  // The value of a key that is asked for, from its first character.
  FileKeys::Answer KeyValue() {
    SkipWhite();
    if (Ended()) return {};
    const char c = Next();
    if (c == '(') {
      bool simple = false;
      std::string_view text;
      if (!LiteralString(&simple, &text)) return {};
      return simple ? FileKeys::Answer{FileKeys::Kind::kText, text} : FileKeys::Answer{FileKeys::Kind::kOther, {}};
    }
    if (c == '/') {
      ++at_;
      const std::string_view name = Regular();
      if (name.find('#') != std::string_view::npos) return {};  // an escape may spell another name
      return {FileKeys::Kind::kName, name};
    }
    if (c == '[') return Array(2) ? FileKeys::Answer{FileKeys::Kind::kArray, {}} : FileKeys::Answer{};
    return Value(1) ? FileKeys::Answer{FileKeys::Kind::kOther, {}} : FileKeys::Answer{};
  }

  // The object's own dictionary from its "<<": the answer for each of
  // `keys` (without their slashes), or false.
  bool TopDictionary(std::span<const std::string_view> keys, std::span<FileKeys::Answer> answers) {
    for (FileKeys::Answer& answer : answers) answer = {FileKeys::Kind::kAbsent, {}};
    at_ += 2;
    for (;;) {
      SkipWhite();
      if (AtText(">>")) {
        at_ += 2;
        break;
      }
      if (Ended() || Next() != '/') return false;
      ++at_;
      const std::string_view name = Regular();
      if (name.find('#') != std::string_view::npos) return false;  // an escape may spell a key
      const auto asked = std::find(keys.begin(), keys.end(), name);
      if (asked == keys.end()) {
        if (!Value(1)) return false;
        continue;
      }
      FileKeys::Answer& answer = answers[static_cast<std::size_t>(asked - keys.begin())];
      if (answer.kind != FileKeys::Kind::kAbsent) return false;  // twice
      answer = KeyValue();
      if (answer.kind == FileKeys::Kind::kUnknown) return false;
    }
    return Token() == "endobj";  // else a stream, or something damaged
  }

 private:
  std::string_view bytes_;
  std::size_t at_;
};

}  // namespace

bool KeysAt(std::string_view bytes, std::size_t offset, QPDFObjGen object,
            std::span<const std::string_view> keys, std::span<FileKeys::Answer> answers) {
  if (offset >= bytes.size() || keys.size() != answers.size() || keys.size() > kMaxKeys) return false;
  std::array<std::string_view, kMaxKeys> names;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (keys[i].size() < 2 || keys[i][0] != '/') return false;
    names[i] = keys[i].substr(1);
  }
  Syntax syntax(bytes, offset);
  if (!syntax.Header(object)) return false;
  syntax.SkipWhite();
  if (!syntax.AtText("<<")) return false;
  return syntax.TopDictionary(std::span<const std::string_view>(names.data(), keys.size()), answers);
}

FileKeys::Answer TextKeyAt(std::string_view bytes, std::size_t offset, QPDFObjGen object,
                           std::string_view key) {
  FileKeys::Answer answer;
  if (!KeysAt(bytes, offset, object, std::span<const std::string_view>(&key, 1), std::span<FileKeys::Answer>(&answer, 1))) {
    return {};
  }
  return answer.kind == FileKeys::Kind::kAbsent || answer.kind == FileKeys::Kind::kText ? answer : FileKeys::Answer{};
}

FileKeys::FileKeys(Document& doc) : doc_(doc), bytes_(doc.bytes.View()) {
  if (!doc.pdf || doc.changedSinceOpen || bytes_.substr(0, 5) != "%PDF-") return;
  try {
    if (doc.pdf->isEncrypted()) return;
    const std::map<QPDFObjGen, QPDFXRefEntry> table = doc.pdf->getXRefTable();
    offsets_.reserve(table.size());
    for (const auto& [og, entry] : table) {
      highest_ = std::max(highest_, og.getObj());
      const int type = entry.getType();
      if (type == 1) {
        offsets_.emplace_back(og, entry.getOffset());
      } else if (type == 2 && (objectStreams_.empty() || objectStreams_.back() != entry.getObjStreamNumber())) {
        objectStreams_.push_back(entry.getObjStreamNumber());
      }
    }
  } catch (const std::exception&) {
    return;
  }
  std::sort(objectStreams_.begin(), objectStreams_.end());
  objectStreams_.erase(std::unique(objectStreams_.begin(), objectStreams_.end()), objectStreams_.end());
  // A file qpdf warned about is left to it: objects it read before it
  // rebuilt a damaged cross-reference table may differ from the table.
  warnings_ = doc.pdf->numWarnings();
  tableRead_ = true;
  usable_ = warnings_ == 0;
}

bool FileKeys::Trusted() const {
  return usable_ && !doc_.changedSinceOpen && doc_.pdf->numWarnings() == warnings_;
}

int FileKeys::HighestObject() const {
  return tableRead_ && doc_.pdf->numWarnings() == 0 ? highest_ : 0;
}

bool FileKeys::Keys(QPDFObjGen object, std::span<const std::string_view> keys, std::span<Answer> answers) {
  if (!Trusted()) return false;
  const auto found = std::lower_bound(offsets_.begin(), offsets_.end(), object,
                                      [](const auto& entry, QPDFObjGen og) { return entry.first < og; });
  if (found == offsets_.end() || !(found->first == object)) return false;
  const qpdf_offset_t offset = found->second;
  if (offset < 0) return false;
  return KeysAt(bytes_, static_cast<std::size_t>(offset), object, keys, answers);
}

FileKeys::Answer FileKeys::TextKey(QPDFObjGen object, std::string_view key) {
  Answer answer;
  if (!Keys(object, std::span<const std::string_view>(&key, 1), std::span<Answer>(&answer, 1))) return {};
  return answer.kind == Kind::kAbsent || answer.kind == Kind::kText ? answer : Answer{};
}

bool FileKeys::IsDictionary(QPDFObjGen object) { return Keys(object, {}, {}); }

FileKeys& FileKeysOf(Document& doc) {
  if (!doc.fileKeys) doc.fileKeys = std::make_unique<FileKeys>(doc);
  return *doc.fileKeys;
}

}  // namespace ombra::viewer
