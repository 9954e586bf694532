#include "profile_text.h"

namespace platform::internal {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

std::string Trim(const std::string& text) {
  std::size_t begin = text.find_first_not_of(" \t");
  if (begin == std::string::npos) return std::string();
  std::size_t end = text.find_last_not_of(" \t");
  return text.substr(begin, end - begin + 1);
}

ProfileLine ParseProfileLine(std::string raw, std::string end) {
  ProfileLine line;
  line.raw = std::move(raw);
  line.end = std::move(end);
  std::string text = Trim(line.raw);
  if (text.empty() || text[0] == ';') return line;
  if (text[0] == '[') {
    std::size_t close = text.find(']');
    line.kind = ProfileLine::Kind::Section;
    line.name = Trim(text.substr(1, close == std::string::npos ? std::string::npos : close - 1));
    return line;
  }
  std::size_t equals = text.find('=');
  if (equals == std::string::npos) return line;
  line.kind = ProfileLine::Kind::Entry;
  line.name = Trim(text.substr(0, equals));
  line.value = Trim(text.substr(equals + 1));
  return line;
}

ProfileText ParseProfileText(std::string_view contents) {
  ProfileText text;
  if (contents.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    text.byteOrderMark = true;
    contents.remove_prefix(kByteOrderMark.size());
  }
  std::size_t start = 0;
  while (start < contents.size()) {
    const std::size_t newline = contents.find('\n', start);
    std::size_t stop = newline == std::string_view::npos ? contents.size() : newline;
    std::string end;
    if (newline != std::string_view::npos) {
      const bool crlf = stop > start && contents[stop - 1] == '\r';
      if (crlf) --stop;
      end = crlf ? "\r\n" : "\n";
    }
    text.lines.push_back(ParseProfileLine(std::string(contents.substr(start, stop - start)), std::move(end)));
    if (newline == std::string_view::npos) break;
    start = newline + 1;
  }
  return text;
}

std::string MajorityLineEnd(const ProfileText& text) {
  std::size_t crlf = 0;
  std::size_t lf = 0;
  for (const ProfileLine& line : text.lines) {
    if (line.end == "\r\n") ++crlf;
    if (line.end == "\n") ++lf;
  }
  return crlf > lf ? "\r\n" : "\n";
}

std::string ProfileContents(ProfileText& text) {
  const std::string majority = MajorityLineEnd(text);
  std::string contents;
  if (text.byteOrderMark) contents += kByteOrderMark;
  for (ProfileLine& line : text.lines) {
    // A last line without its end gets one. When it ends in a carriage
    // return, a "\n" after it would make that byte part of the end, and
    // the line would read differently: it gets a whole "\r\n" instead.
    if (line.end.empty()) line.end = !line.raw.empty() && line.raw.back() == '\r' ? "\r\n" : majority;
    contents += line.raw;
    contents += line.end;
  }
  return contents;
}

}  // namespace platform::internal
