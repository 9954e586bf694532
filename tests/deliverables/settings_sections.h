// Reading one section of the settings file's text, as tests look at it.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace ombra::test {

using KeyValues = std::vector<std::pair<std::string, std::string>>;

// The key=value lines of [section] in file order (section names matched
// without regard to case); empty when there is no such section.
KeyValues SectionEntries(const std::string& fileText, const std::string& section);

// The value of a key of a section (key matched without regard to case), or
// "<missing>".
std::string SectionValue(const std::string& fileText, const std::string& section,
                         const std::string& key);

// A settings file text with one section.
std::string SectionText(const std::string& section, const KeyValues& entries);

}  // namespace ombra::test
