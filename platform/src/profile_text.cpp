#include "profile_text.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace platform::internal {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view TrimmedView(std::string_view text) {
  const std::size_t begin = text.find_first_not_of(" \t");
  if (begin == std::string_view::npos) return {};
  return text.substr(begin, text.find_last_not_of(" \t") - begin + 1);
}

// Sets the line's kind, name and value from its raw text (no copies but
// the name and the value themselves: a large file has many lines).
void ClassifyLine(ProfileLine& line) {
  const std::string_view text = TrimmedView(line.raw);
  if (text.empty() || text[0] == ';') return;
  if (text[0] == '[') {
    const std::size_t close = text.find(']');
    line.kind = ProfileLine::Kind::Section;
    line.name = TrimmedView(text.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
    return;
  }
  const std::size_t equals = text.find('=');
  if (equals == std::string_view::npos) return;
  line.kind = ProfileLine::Kind::Entry;
  line.name = TrimmedView(text.substr(0, equals));
  line.value = TrimmedView(text.substr(equals + 1));
}

}  // namespace

std::string Trim(const std::string& text) { return std::string(TrimmedView(text)); }

std::string_view UnquotedValue(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

ProfileLine ParseProfileLine(std::string raw, std::string end) {
  ProfileLine line;
  line.raw = std::move(raw);
  line.end = std::move(end);
  ClassifyLine(line);
  return line;
}

ProfileText ParseProfileText(std::string_view contents) {
  ProfileText text;
  if (contents.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    text.byteOrderMark = true;
    contents.remove_prefix(kByteOrderMark.size());
  }
  // One line a line feed, and room for the keys a session adds (a large
  // file's lines are not all moved again by the first of them).
  std::size_t lineFeeds = 0;
  for (const char* at = contents.data(), *end = at + contents.size();
       (at = static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)))) != nullptr; ++at) {
    ++lineFeeds;
  }
  text.lines.reserve(lineFeeds + 1 + 256);
  const std::size_t offset = text.byteOrderMark ? kByteOrderMark.size() : 0;
  std::size_t start = 0;
  while (start < contents.size()) {
    const std::size_t newline = contents.find('\n', start);
    std::size_t stop = newline == std::string_view::npos ? contents.size() : newline;
    ProfileLine& line = text.lines.emplace_back();
    if (newline != std::string_view::npos) {
      const bool crlf = stop > start && contents[stop - 1] == '\r';
      if (crlf) --stop;
      line.end = crlf ? "\r\n" : "\n";
    }
    line.raw = contents.substr(start, stop - start);
    line.at = offset + start;
    ClassifyLine(line);
    if (newline == std::string_view::npos) break;
    start = newline + 1;
  }
  return text;
}

std::string MajorityLineEnd(const ProfileText& text) {
  std::size_t crlf = 0;
  std::size_t lf = 0;
  // An end is "", "\n" or "\r\n": its length tells which.
  for (const ProfileLine& line : text.lines) {
    if (line.end.size() == 2) ++crlf;
    if (line.end.size() == 1) ++lf;
  }
  return crlf > lf ? "\r\n" : "\n";
}

std::string ProfileContents(ProfileText& text, std::string_view before) {
  std::string contents;
  contents.reserve(before.size() + 256);
  if (text.byteOrderMark) contents += kByteOrderMark;
  // The run of unchanged lines that lie one after the other in `before`,
  // copied when a line breaks it.
  std::size_t runStart = 0;
  std::size_t runSize = 0;
  std::optional<std::string> majority;
  const auto copyRun = [&] {
    contents.append(before.substr(runStart, runSize));
    runSize = 0;
  };
  for (ProfileLine& line : text.lines) {
    if (line.end.empty()) {
      // A last line without its end gets one. When it ends in a carriage
      // return, a "\n" after it would make that byte part of the end, and
      // the line would read differently: it gets a whole "\r\n" instead.
      // (The majority is the one the file had before any end was added.)
      if (!majority) majority = MajorityLineEnd(text);
      line.end = !line.raw.empty() && line.raw.back() == '\r' ? "\r\n" : *majority;
      line.at = ProfileLine::kChanged;
    }
    const std::size_t size = line.raw.size() + line.end.size();
    const std::size_t at = contents.size() + runSize;
    if (line.at != ProfileLine::kChanged && line.at <= before.size() && size <= before.size() - line.at) {
      if (runSize == 0 || runStart + runSize != line.at) {
        copyRun();
        runStart = line.at;
      }
      runSize += size;
    } else {
      copyRun();
      contents += line.raw;
      contents += line.end;
    }
    line.at = at;
  }
  copyRun();
  return contents;
}

}  // namespace platform::internal
