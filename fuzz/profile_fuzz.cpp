// Fuzz target: the profile (INI) reader and writer. The input is the file's
// text; every section and key is read, then a value is written into a
// section of the fuzzer's own and read back the same, and every line of the
// other sections stays as it was.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/profile.h"
#include "platform/setup.h"

namespace {

const std::string& Folder() {
  static const std::string folder = [] {
    std::string pattern = "/tmp/ombra-fuzz-profile-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) __builtin_trap();
    platform::SetSettingsFolder(pattern);
    return pattern;
  }();
  return folder;
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

// The file's lines without their ends ("\n" or "\r\n"; a last line without
// a "\n" has no end, a carriage return there is part of its text).
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (end != std::string::npos && !line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

// Names listed by a null section or key: each ended by a zero.
std::vector<std::string> Names(const char* section) {
  std::vector<char> buffer(1 << 16);
  const DWORD n = GetPrivateProfileString(section, nullptr, "", buffer.data(),
                                          static_cast<DWORD>(buffer.size()), "fuzz.ini");
  std::vector<std::string> names;
  for (DWORD i = 0; i < n;) {
    std::string name(buffer.data() + i);
    i += static_cast<DWORD>(name.size()) + 1;
    names.push_back(name);
  }
  return names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = Folder() + "/fuzz.ini";
  const std::string text(reinterpret_cast<const char*>(data), size);
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
  }
  for (const std::string& section : Names(nullptr)) {
    for (const std::string& key : Names(section.c_str())) {
      char value[64];
      GetPrivateProfileString(section.c_str(), key.c_str(), "", value, sizeof value, "fuzz.ini");
      GetPrivateProfileInt(section.c_str(), key.c_str(), 7, "fuzz.ini");
    }
  }
  std::string lower = text;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  const bool ownSectionThere = lower.find("fuzzer section") != std::string::npos;
  if (!WritePrivateProfileString("Fuzzer Section", "key", "the value", "fuzz.ini")) __builtin_trap();
  char back[64];
  GetPrivateProfileString("Fuzzer Section", "key", "", back, sizeof back, "fuzz.ini");
  if (std::string(back) != "the value") __builtin_trap();
  if (!ownSectionThere) {
    // A new section goes at the end: the old lines come first, unchanged,
    // after the UTF-8 byte-order mark when the file began with one (it is
    // kept in front and is no part of the first line).
    const std::string mark = "\xEF\xBB\xBF";
    std::string old = text;
    std::string now = ReadAll(path);
    const bool marked = old.compare(0, mark.size(), mark) == 0;
    if (marked != (now.compare(0, mark.size(), mark) == 0)) __builtin_trap();
    if (marked) {
      old.erase(0, mark.size());
      now.erase(0, mark.size());
    }
    const std::vector<std::string> before = Lines(old);
    const std::vector<std::string> after = Lines(now);
    if (after.size() < before.size() || !std::equal(before.begin(), before.end(), after.begin())) {
      __builtin_trap();
    }
  }
  return 0;
}
