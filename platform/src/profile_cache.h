// Profile files kept parsed while they are unchanged (profile.cpp), so that
// a large settings file is not read and split again for every value.
#pragma once

#include <sys/types.h>

#include <ctime>
#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "profile_text.h"

namespace platform::internal {

// What stat tells of a file that changes with every write to it.
struct FileStamp {
  bool exists = false;
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec modified{};
  timespec changed{};
};

// One write as its caller asked it (WritePrivateProfileString): no key
// deletes the section, no value deletes the key.
struct ProfileWrite {
  std::string section;
  std::optional<std::string> key;
  std::optional<std::string> value;
};

struct CachedProfile {
  ProfileText text;      // what the file holds, with the pending writes made
  std::string contents;  // the bytes it was read from, or written as
  FileStamp stamp;
  // The file's last change was well before the bytes were read, so any later
  // change gives it another stamp; until then the bytes are compared.
  bool settled = false;
  // The first header line of each section, by its name in lower case, made
  // when the file had `indexedLines` lines. A write either changes one
  // entry line in place or adds or removes lines, so the count tells
  // whether the index still holds.
  std::unordered_map<std::string, std::size_t> sections;
  std::size_t indexedLines = 0;
  // The text's majority line end (MajorityLineEnd), once asked for: a line
  // added with it leaves it the majority; a line removed, a new text or a
  // line given its end (a replacement) forgets it.
  std::optional<std::string> majorityEnd;
  // Writes made in `text` that the file does not hold yet (a
  // ProfileWriteScope is open), in the order made: made again on the file's
  // new text should another program change the file meanwhile.
  std::vector<ProfileWrite> pending;
};

}  // namespace platform::internal
