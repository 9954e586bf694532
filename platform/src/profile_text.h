// The text of a profile (INI) file as lines, read and written back so that
// what the writer did not change stays byte for byte: each line keeps its
// own end (CR LF, LF, or none for a last line without one), and a UTF-8
// byte-order mark at the start stays at the start.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform::internal {

struct ProfileLine {
  static constexpr std::size_t kChanged = static_cast<std::size_t>(-1);

  std::string raw;  // without the line end
  std::string end;  // "\r\n", "\n", or "" (the last line of a file without one; a new line)
  enum class Kind { Other, Section, Entry } kind = Kind::Other;
  std::string name;   // section name or key, trimmed
  std::string value;  // entry value, trimmed
  // Where the line (raw and end) stands in the bytes its text was parsed
  // from or last written as; kChanged for a line made or changed since.
  std::size_t at = kChanged;
};

struct ProfileText {
  bool byteOrderMark = false;  // the file starts with EF BB BF (not part of the first line)
  std::vector<ProfileLine> lines;
};

// The text without the blanks and tabs around it (names and values are
// compared so).
std::string Trim(const std::string& text);

// A value as the reader hands it out: one pair of matching quotes (double
// or single) around it dropped, the text between them kept as it stands.
std::string_view UnquotedValue(std::string_view value);

// Splits a line into its parts: "[name]" is a section, "key=value" an
// entry; blank lines, ';' comments and anything else are Other.
ProfileLine ParseProfileLine(std::string raw, std::string end = "");

// Splits a file's bytes into lines (at LF; a CR before it belongs to the end).
ProfileText ParseProfileText(std::string_view contents);

// The end a new line takes: the file's majority, CR LF only when more lines
// end so than with a bare LF (an empty file, or a tie, takes LF).
std::string MajorityLineEnd(const ProfileText& text);

// The file's bytes. A line without an end (a new one, or a last line that
// has one added after it) first takes the majority end, so the file always
// ends with a line end after a write; the lines keep those ends.
//
// `before` is the bytes the lines' places (ProfileLine::at) refer to: what
// the text was parsed from or last made as. Runs of unchanged lines are
// copied from it whole, so that a large file with a few changed lines is
// made at the cost of one copy. The lines' places then refer to the answer.
std::string ProfileContents(ProfileText& text, std::string_view before);

}  // namespace platform::internal
