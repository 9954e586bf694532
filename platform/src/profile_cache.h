// Profile files kept parsed while they are unchanged (profile.cpp), so that
// a large settings file is not read and split again for every value.
#pragma once

#include <sys/types.h>

#include <ctime>
#include <string>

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

struct CachedProfile {
  ProfileText text;
  std::string contents;  // the bytes it was read from, or written as
  FileStamp stamp;
  // The file's last change was well before the bytes were read, so any later
  // change gives it another stamp; until then the bytes are compared.
  bool settled = false;
};

}  // namespace platform::internal
