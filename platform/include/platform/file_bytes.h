// Reading a file's whole content: the one way the settings reader
// (profile.h) and the viewer's open read a file into memory.
#pragma once

#include <string>
#include <string_view>

#include "platform/api.h"

namespace platform {

// Reads the file at `path` to its end, whatever size it had when it was
// opened, into *bytes (replaced only on success). Answers false with the
// system's reason (for a person, e.g. "Permission denied") in *why.
PLATFORM_API bool ReadFileBytes(const std::string& path, std::string* bytes, std::string* why);

// Whether the file at `path` holds exactly `expected`: read piece by piece
// and compared as it comes, without a copy of the whole file (a reader that
// keeps a file's bytes checks them so). False as well when the file cannot
// be read; ReadFileBytes then tells why.
PLATFORM_API bool FileHoldsBytes(const std::string& path, std::string_view expected);

}  // namespace platform
