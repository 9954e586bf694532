/*
 * Parses and builds the plain text of a settings file for tests. SectionEntries walks the text
 * line by line, tracks whether the latest [header] names the wanted section, and collects its
 * key=value lines in order. SectionValue searches that list for one key, and SectionText writes a
 * single section back out. Section and key names are compared through SameIgnoringCase.
 */
#include "tests/deliverables/settings_sections.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace ombra::test {

namespace {

// The length check comes first, so std::equal never reads past the end of b. Each byte is cast to
// unsigned char before tolower, because a negative char is undefined there.
bool SameIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

KeyValues SectionEntries(const std::string& fileText, const std::string& section) {
  KeyValues entries;
  std::istringstream in(fileText);
  std::string line;
  bool inside = false;
  while (std::getline(in, line)) {
    // Dropping a trailing CR lets files with CRLF endings parse like LF ones.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line.front() == '[') {
      const std::size_t close = line.find(']');
      // Every header line recomputes inside. A header that repeats later starts collecting again,
      // and a '[' line without ']' ends the section. For example, "[Lassora 1.2]" yields "Lassora
      // 1.2".
      inside = close != std::string::npos && SameIgnoringCase(line.substr(1, close - 1), section);
      continue;
    }
    if (!inside) continue;
    const std::size_t equals = line.find('=');
    // Lines without '=' are skipped. Only the first '=' splits, so "a=b=c" gives key "a" and value
    // "b=c", and spaces are kept.
    if (equals == std::string::npos) continue;
    entries.emplace_back(line.substr(0, equals), line.substr(equals + 1));
  }
  return entries;
}

std::string SectionValue(const std::string& fileText, const std::string& section,
                         const std::string& key) {
  for (const auto& [name, value] : SectionEntries(fileText, section)) {
    // When a key appears twice, the first one in file order wins.
    if (SameIgnoringCase(name, key)) return value;
  }
  // This sentinel tells an absent key apart from one present with an empty value.
  return "<missing>";
}

std::string SectionText(const std::string& section, const KeyValues& entries) {
  std::string text = "[" + section + "]\n";
  for (const auto& [key, value] : entries) text += key + "=" + value + "\n";
  return text;
}

}  // namespace ombra::test
