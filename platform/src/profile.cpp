// Profile (INI) files: reading and the safe in-place writer.
#include <fcntl.h>
#include <time.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "internal.h"
#include "state.h"
#include "platform/file_bytes.h"
#include "platform/file_replacement.h"
#include "platform/profile.h"
#include "platform/setup.h"
#include "profile_cache.h"
#include "profile_text.h"
#include "text_case.h"

namespace {

using platform::internal::SetError;

using platform::internal::ParseProfileLine;
using Line = platform::internal::ProfileLine;
using Profile = platform::internal::ProfileText;
using platform::internal::Trim;
using platform::internal::LowerCase;
using platform::internal::SameIgnoringCase;

using platform::internal::CachedProfile;
using platform::internal::FileStamp;
using platform::internal::ProfileWrite;

// A file's last change must lie this long before the moment its bytes were
// read for its stamp alone to vouch for the parsed copy: file systems keep
// times in steps (milliseconds here, up to two seconds elsewhere), and a
// change within the step of the one before can keep size and times. Until
// then the file's bytes are read and compared (not parsed again).
constexpr time_t kSettleSeconds = 2;

FileStamp StampOf(const struct stat& info) {
  return FileStamp{true, info.st_dev, info.st_ino, info.st_size, info.st_mtim, info.st_ctim};
}

bool SameTime(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

bool SameStamp(const FileStamp& a, const FileStamp& b) {
  return a.exists == b.exists && a.device == b.device && a.inode == b.inode && a.size == b.size &&
         SameTime(a.modified, b.modified) && SameTime(a.changed, b.changed);
}

bool Before(const timespec& a, const timespec& b) {
  return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

timespec Now() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return now;
}

bool SettledBy(const FileStamp& stamp, timespec readAt) {
  readAt.tv_sec -= kSettleSeconds;
  return Before(stamp.modified, readAt) && Before(stamp.changed, readAt);
}

// Section names are matched through an index: a large file is not walked
// line by line for every value.
void IndexSections(CachedProfile& entry) {
  entry.sections.clear();
  const auto& lines = entry.text.lines;
  entry.indexedLines = lines.size();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].kind == Line::Kind::Section) entry.sections.emplace(LowerCase(lines[i].name), i);  // the first wins
  }
}

// Keeps the index right after `delta` entry lines were added (positive) or
// removed at line `at`: the sections after it moved.
void ShiftSections(CachedProfile& entry, std::size_t at, std::ptrdiff_t delta) {
  for (auto& [name, line] : entry.sections) {
    if (line >= at) line = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(line) + delta);
  }
  entry.indexedLines = entry.text.lines.size();
}

bool ApplyWrite(CachedProfile& entry, const ProfileWrite& write);

// Makes the waiting writes again on a parsed copy just read from the file
// (another program changed it): they land on its text as it is now. A
// write that the file already holds waits no more.
void MakeWaitingWritesAgain(CachedProfile& entry) {
  std::vector<ProfileWrite> waiting;
  waiting.swap(entry.pending);
  for (ProfileWrite& write : waiting) {
    if (ApplyWrite(entry, write)) entry.pending.push_back(std::move(write));
  }
}

// The parsed file of a path (platform/src/profile_cache.h): parsed again
// only when it changed, so every reader sees every write at once. A missing
// file is an empty profile. Null when the file exists and cannot be read.
CachedProfile* CheckProfile(const std::string& path) {
  auto& cache = platform::internal::Live().profiles;
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) {
    if (errno != ENOENT && errno != ENOTDIR) {
      cache.erase(path);
      return nullptr;
    }
    CachedProfile& entry = cache[path];
    if (entry.stamp.exists) {
      std::vector<ProfileWrite> waiting = std::move(entry.pending);
      entry = CachedProfile{};
      entry.pending = std::move(waiting);
      MakeWaitingWritesAgain(entry);
    }
    return &entry;
  }
  if (!S_ISREG(info.st_mode)) {
    cache.erase(path);
    return nullptr;
  }
  // The stamp is taken before the bytes are read: a change while reading
  // gives the next call another stamp.
  const FileStamp stamp = StampOf(info);
  auto found = cache.find(path);
  const bool known = found != cache.end() && SameStamp(found->second.stamp, stamp);
  if (known && found->second.settled) return &found->second;
  const timespec readAt = Now();
  // Unchanged bytes (the common case: this process wrote them a moment
  // ago) are compared as they are read, with no copy of the file.
  if (known && platform::FileHoldsBytes(path, found->second.contents)) {
    found->second.settled = SettledBy(stamp, readAt);
    return &found->second;
  }
  std::string bytes;
  std::string why;
  if (!platform::ReadFileBytes(path, &bytes, &why)) {
    cache.erase(path);
    return nullptr;
  }
  CachedProfile& entry = cache[path];
  if (!known || entry.contents != bytes) {
    entry.text = platform::internal::ParseProfileText(bytes);
    entry.majorityEnd.reset();
    entry.contents = std::move(bytes);
    IndexSections(entry);
    MakeWaitingWritesAgain(entry);
  }
  entry.stamp = stamp;
  entry.settled = SettledBy(stamp, readAt);
  return &entry;
}

// The parsed copy of a file with writes waiting for a ProfileWriteScope's
// end: it answers reads and takes writes without looking at the file again
// (the file is looked at when the writes are made on it). Null when none.
CachedProfile* WaitingProfile(const std::string& path) {
  auto& cache = platform::internal::Live().profiles;
  const auto found = cache.find(path);
  return found != cache.end() && !found->second.pending.empty() ? &found->second : nullptr;
}

// CheckProfile, once for each path within a ProfileReadScope.
CachedProfile* ReadProfile(const std::string& path) {
  auto& live = platform::internal::Live();
  if (CachedProfile* waiting = WaitingProfile(path)) return waiting;
  if (live.profileReadScopes == 0) return CheckProfile(path);
  if (live.profilesSeenInScope.count(path) != 0) {
    auto seen = live.profiles.find(path);
    if (seen != live.profiles.end()) return &seen->second;
  }
  CachedProfile* entry = CheckProfile(path);
  if (entry != nullptr) live.profilesSeenInScope.insert(path);
  return entry;
}

// Why ReadProfile refused an existing file.
std::string ReadFailure(const std::string& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return std::strerror(errno);
  if (S_ISDIR(info.st_mode)) return "it is a folder";
  if (!S_ISREG(info.st_mode)) return "it is not a regular file";
  return std::strerror(EACCES);
}

// The range [first, last) of lines of the first section of that name; first
// is the index of its header line. npos when absent.
struct SectionRange {
  std::size_t header = std::string::npos;
  std::size_t end = 0;
};

SectionRange FindSection(const CachedProfile& entry, const std::string& section) {
  const auto& lines = entry.text.lines;
  SectionRange range;
  range.end = lines.size();
  const auto found = entry.sections.find(LowerCase(section));
  if (found == entry.sections.end()) return range;
  range.header = found->second;
  for (std::size_t i = range.header + 1; i < lines.size(); ++i) {
    if (lines[i].kind == Line::Kind::Section) {
      range.end = i;
      break;
    }
  }
  return range;
}

std::size_t FindKey(const Profile& profile, const SectionRange& range, const std::string& key) {
  if (range.header == std::string::npos) return std::string::npos;
  for (std::size_t i = range.header + 1; i < range.end; ++i) {
    const Line& line = profile.lines[i];
    if (line.kind == Line::Kind::Entry && SameIgnoringCase(line.name, key)) return i;
  }
  return std::string::npos;
}

bool HoldsLineBreak(const char* text) {
  return text != nullptr && std::strpbrk(text, "\r\n") != nullptr;
}

bool MakeFolders(const std::string& path) {
  std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos || slash == 0) return true;
  std::string folder = path.substr(0, slash);
  struct stat info {};
  if (stat(folder.c_str(), &info) == 0) return S_ISDIR(info.st_mode);
  if (!MakeFolders(folder)) return false;
  return mkdir(folder.c_str(), 0755) == 0 || errno == EEXIST;
}

// Writes the profile through platform/file_replacement.h: links followed,
// permission bits kept, the target whole whatever happens. The parsed copy
// is what the file now holds; after a failure it is dropped (the next
// reader reads the file as it is).
bool SaveProfile(const std::string& path, CachedProfile& entry, std::string* why) {
  auto& cache = platform::internal::Live().profiles;
  if (!MakeFolders(path)) {
    cache.erase(path);
    *why = "cannot make its folder";
    return false;
  }
  std::string contents = platform::internal::ProfileContents(entry.text, entry.contents);
  struct stat info {};
  if (!platform::ReplaceFileContent(path, contents, why) || stat(path.c_str(), &info) != 0) {
    cache.erase(path);
    return false;
  }
  entry.contents = std::move(contents);
  entry.stamp = StampOf(info);
  entry.settled = false;
  entry.pending.clear();
  entry.majorityEnd.reset();
  if (entry.text.lines.size() != entry.indexedLines) IndexSections(entry);
  return true;
}

// A failed write answers FALSE with the error, and the host hears of it.
BOOL WriteFailed(const std::string& path, DWORD error, const std::string& why) {
  SetError(error);
  if (const auto& report = platform::internal::Lasting().profileFailureReporter) report(path, why);
  return FALSE;
}

// Makes one write on the parsed copy (the section index kept right);
// answers whether its text changed.
bool ApplyWrite(CachedProfile& entry, const ProfileWrite& write) {
  Profile& profile = entry.text;
  const SectionRange range = FindSection(entry, write.section);
  if (!write.key) {
    if (range.header == std::string::npos) return false;
    profile.lines.erase(profile.lines.begin() + static_cast<std::ptrdiff_t>(range.header),
                        profile.lines.begin() + static_cast<std::ptrdiff_t>(range.end));
    IndexSections(entry);  // a later section of the same name is the first now
    entry.majorityEnd.reset();
    return true;
  }
  const std::size_t at = FindKey(profile, range, *write.key);
  if (!write.value) {
    if (at == std::string::npos) return false;
    profile.lines.erase(profile.lines.begin() + static_cast<std::ptrdiff_t>(at));
    ShiftSections(entry, at, -1);
    entry.majorityEnd.reset();
    return true;
  }
  if (at != std::string::npos) {
    // In place: the line keeps its key as spelled in the file.
    Line& line = profile.lines[at];
    std::size_t equals = line.raw.find('=');
    std::string keyText = line.raw.substr(0, equals);
    keyText.erase(keyText.find_last_not_of(" \t") + 1);
    std::string raw = keyText + "=" + *write.value;
    // The file holds this line already: nothing to write. Plug-ins write
    // their whole settings record at quit, mostly unchanged, and a
    // replacement costs a new file, a sync and a rename.
    if (raw == line.raw) return false;
    line = ParseProfileLine(std::move(raw), line.end);
    return true;
  }
  // New lines take the file's majority end, as it is before they come
  // (counted once for a series of added lines: each keeps it the majority).
  if (!entry.majorityEnd) entry.majorityEnd = platform::internal::MajorityLineEnd(profile);
  const std::string newEnd = *entry.majorityEnd;
  const std::string entryLine = *write.key + "=" + *write.value;
  if (range.header != std::string::npos) {
    // After the section's last entry (blank lines and comments that end
    // the section stay after it).
    std::size_t insert = range.header + 1;
    for (std::size_t i = range.header + 1; i < range.end; ++i) {
      if (profile.lines[i].kind == Line::Kind::Entry) insert = i + 1;
    }
    profile.lines.insert(profile.lines.begin() + static_cast<std::ptrdiff_t>(insert),
                         ParseProfileLine(entryLine, newEnd));
    ShiftSections(entry, insert, 1);
    return true;
  }
  if (!profile.lines.empty() && !Trim(profile.lines.back().raw).empty())
    profile.lines.push_back(ParseProfileLine(std::string(), newEnd));
  profile.lines.push_back(ParseProfileLine("[" + write.section + "]", newEnd));
  entry.sections.emplace(LowerCase(profile.lines.back().name), profile.lines.size() - 1);
  profile.lines.push_back(ParseProfileLine(entryLine, newEnd));
  entry.indexedLines = profile.lines.size();
  return true;
}

// The checks of a replacement, made when a write is held back for a
// scope's end, so that its caller hears of a file that cannot be written.
bool ReadyToReplace(const std::string& path, std::string* why) {
  if (!MakeFolders(path)) {
    *why = "cannot make its folder";
    return false;
  }
  return platform::CanReplaceFile(path, why);
}

// Forgets a file's waiting writes and its parsed copy: the next reader
// reads the file as it is.
void DropWaitingWrites(const std::string& path) {
  auto& live = platform::internal::Live();
  live.profiles.erase(path);
  live.profilesPending.erase(path);
}

// Replaces the file with its waiting writes made on it as it is now.
BOOL FlushProfile(const std::string& path) {
  auto& live = platform::internal::Live();
  if (live.profilesPending.erase(path) == 0) return TRUE;
  CachedProfile* entry = CheckProfile(path);
  if (entry == nullptr) {
    return WriteFailed(path, ERROR_ACCESS_DENIED, "cannot read it: " + ReadFailure(path));
  }
  if (entry->pending.empty()) return TRUE;  // the file holds them already
  std::string why;
  if (!SaveProfile(path, *entry, &why)) return WriteFailed(path, ERROR_WRITE_FAULT, why);
  return TRUE;
}

DWORD CopyTruncated(std::string_view text, char* buffer, DWORD size) {
  if (buffer == nullptr || size == 0) return 0;
  std::size_t count = std::min<std::size_t>(text.size(), size - 1);
  std::memcpy(buffer, text.data(), count);
  buffer[count] = '\0';
  return static_cast<DWORD>(count);
}

// A list of names, each ended by a zero, the list by a second zero; cut to
// the buffer as Win32 does (answering size - 2 when cut).
DWORD CopyList(const std::vector<std::string>& names, char* buffer, DWORD size) {
  if (buffer == nullptr || size == 0) return 0;
  if (size == 1) {
    buffer[0] = '\0';
    return 0;
  }
  std::string list;
  for (const std::string& name : names) {
    list += name;
    list += '\0';
  }
  if (list.size() + 1 > size) {
    std::memcpy(buffer, list.data(), size - 2);
    buffer[size - 2] = '\0';
    buffer[size - 1] = '\0';
    return size - 2;
  }
  std::memcpy(buffer, list.data(), list.size());
  buffer[list.size()] = '\0';
  if (list.empty()) {
    buffer[0] = '\0';
    if (size > 1) buffer[1] = '\0';
  }
  return static_cast<DWORD>(list.size());
}

}  // namespace

namespace platform {

ProfileReadScope::ProfileReadScope() { ++internal::Live().profileReadScopes; }

ProfileReadScope::~ProfileReadScope() {
  // (A reset of the platform's state within the scope has ended it.)
  auto& live = internal::Live();
  if (live.profileReadScopes > 0 && --live.profileReadScopes == 0) live.profilesSeenInScope.clear();
}

ProfileWriteScope::ProfileWriteScope() { ++internal::Live().profileWriteScopes; }

ProfileWriteScope::~ProfileWriteScope() {
  // (A reset of the platform's state within the scope has ended it and
  // dropped its writes.)
  auto& live = internal::Live();
  if (live.profileWriteScopes == 0 || --live.profileWriteScopes != 0) return;
  const std::set<std::string> paths = live.profilesPending;
  for (const std::string& path : paths) {
    try {
      FlushProfile(path);
    } catch (...) {
      // The host's failure reporter threw: the failure is told as far as
      // it could be; a destructor lets nothing out.
    }
  }
}

}  // namespace platform

DWORD GetPrivateProfileString(const char* section, const char* key, const char* defaultValue,
                              char* buffer, DWORD size, const char* fileName) {
  if (buffer == nullptr || size == 0) return 0;
  buffer[0] = '\0';
  std::string fallback = defaultValue != nullptr ? Trim(defaultValue) : std::string();
  const CachedProfile* entry = fileName != nullptr ? ReadProfile(platform::ProfilePath(fileName)) : nullptr;
  if (entry == nullptr) return CopyTruncated(fallback, buffer, size);
  const Profile& profile = entry->text;
  if (section == nullptr) {
    std::vector<std::string> names;
    for (const Line& line : profile.lines) {
      if (line.kind == Line::Kind::Section) names.push_back(line.name);
    }
    return CopyList(names, buffer, size);
  }
  SectionRange range = FindSection(*entry, section);
  if (key == nullptr) {
    std::vector<std::string> keys;
    if (range.header != std::string::npos) {
      for (std::size_t i = range.header + 1; i < range.end; ++i) {
        if (profile.lines[i].kind == Line::Kind::Entry) keys.push_back(profile.lines[i].name);
      }
    }
    return CopyList(keys, buffer, size);
  }
  std::size_t at = FindKey(profile, range, key);
  if (at == std::string::npos) {
    SetError(ERROR_FILE_NOT_FOUND);
    return CopyTruncated(fallback, buffer, size);
  }
  return CopyTruncated(platform::internal::UnquotedValue(profile.lines[at].value), buffer, size);
}

BOOL WritePrivateProfileString(const char* section, const char* key, const char* value,
                               const char* fileName) {
  if (fileName == nullptr) {
    SetError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  std::string path = platform::ProfilePath(fileName);
  if (section == nullptr) return FlushProfile(path);
  if (HoldsLineBreak(section) || HoldsLineBreak(key) || HoldsLineBreak(value)) {
    SetError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  // A write starts from the file as it is now, whatever scope of reads is
  // open (or from the parsed copy that holds writes waiting for it).
  CachedProfile* entry = WaitingProfile(path);
  if (entry == nullptr) entry = CheckProfile(path);
  if (entry == nullptr) {
    return WriteFailed(path, ERROR_ACCESS_DENIED, "cannot read it: " + ReadFailure(path));
  }
  ProfileWrite write{section, key != nullptr ? std::optional<std::string>(key) : std::nullopt,
                     value != nullptr ? std::optional<std::string>(value) : std::nullopt};
  if (!ApplyWrite(*entry, write)) return TRUE;
  std::string why;
  if (platform::internal::Live().profileWriteScopes == 0) {
    if (!SaveProfile(path, *entry, &why)) return WriteFailed(path, ERROR_WRITE_FAULT, why);
    return TRUE;
  }
  if (!ReadyToReplace(path, &why)) {
    DropWaitingWrites(path);
    return WriteFailed(path, ERROR_WRITE_FAULT, why);
  }
  entry->pending.push_back(std::move(write));
  platform::internal::Live().profilesPending.insert(path);
  return TRUE;
}

UINT GetPrivateProfileInt(const char* section, const char* key, int defaultValue,
                          const char* fileName) {
  char text[64];
  char missing[] = "\x01";
  GetPrivateProfileString(section, key, missing, text, sizeof text, fileName);
  if (std::strcmp(text, missing) == 0 || text[0] == '\0') return static_cast<UINT>(defaultValue);
  const char* p = text;
  bool negative = false;
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  long long value = 0;
  while (std::isdigit(static_cast<unsigned char>(*p))) {
    value = value * 10 + (*p++ - '0');
    if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
  }
  if (negative) value = -value;
  value = std::clamp<long long>(value, INT_MIN, INT_MAX);
  return static_cast<UINT>(static_cast<int>(value));
}

DWORD GetProfileString(const char* section, const char* key, const char* defaultValue,
                       char* buffer, DWORD size) {
  return GetPrivateProfileString(section, key, defaultValue, buffer, size, "win.ini");
}

BOOL WriteProfileString(const char* section, const char* key, const char* value) {
  return WritePrivateProfileString(section, key, value, "win.ini");
}

UINT GetProfileInt(const char* section, const char* key, int defaultValue) {
  return GetPrivateProfileInt(section, key, defaultValue, "win.ini");
}
