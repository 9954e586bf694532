// Reading a file's whole content: the one way the settings reader
// (profile.h) and the viewer's open read a file into memory.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/api.h"

namespace platform {

// Reads the file at `path` to its end, whatever size it had when it was
// opened, into *bytes (replaced only on success). Answers false with the
// system's reason (for a person, e.g. "Permission denied") in *why.
PLATFORM_API bool ReadFileBytes(const std::string& path, std::string* bytes, std::string* why);

// A whole file's bytes as they were when read, held read only for as long
// as the object lives. A file that fills most of the large pages it takes
// (FitsLargePages) is read into memory of its own, aligned to the system's
// large pages and marked for them: a few page faults where memory of small
// pages costs one for each 4 KB (a 1.4 MB document 350, which cost more than
// parsing it). When the bytes are let go, that memory is kept (up to 64 MB)
// for the next file held, which takes it when it fits it by the same rule;
// else it goes back to the system. So a session that opens document after
// document reads each into pages it has already, and no document holds much
// more memory than its bytes. Any other file (a smaller one, where a 2 MB
// page would be mostly empty: twenty open documents of 300 KB took 2.9 MB
// each, against 1.1 MB in ordinary memory), or one that changes size while
// read, is read as ReadFileBytes reads it.
class PLATFORM_API HeldFileBytes {
 public:
  HeldFileBytes() = default;
  HeldFileBytes(HeldFileBytes&& other) noexcept;
  HeldFileBytes& operator=(HeldFileBytes&& other) noexcept;
  HeldFileBytes(const HeldFileBytes&) = delete;
  HeldFileBytes& operator=(const HeldFileBytes&) = delete;
  ~HeldFileBytes();

  std::string_view View() const { return mapped_ != nullptr ? std::string_view(mapped_, size_) : read_; }
  const char* data() const { return View().data(); }
  std::size_t size() const { return View().size(); }

 private:
  friend PLATFORM_API bool HoldFileBytes(const std::string& path, HeldFileBytes* bytes, std::string* why);
  void Release();

  char* mapped_ = nullptr;  // memory of its own, or null when the bytes are in read_
  std::size_t mappedLength_ = 0;
  std::size_t size_ = 0;
  std::string read_;
};

// Whether a file of `size` bytes is read into `length` bytes of large-page
// memory (fresh, or kept from a file let go): the file and the one byte more
// that shows its end fit in it and fill more than half of it. So a file of
// less than 1 MB is never read into large pages (a 2 MB page would be mostly
// empty), and a larger one leaves less of its pages empty than it fills.
PLATFORM_API bool FitsLargePages(std::size_t size, std::size_t length);

// The file at `path` held whole in *bytes (replaced only on success), or
// false with the system's reason in *why, as ReadFileBytes.
PLATFORM_API bool HoldFileBytes(const std::string& path, HeldFileBytes* bytes, std::string* why);

// Whether the file at `path` holds exactly `expected`: read piece by piece
// and compared as it comes, without a copy of the whole file (a reader that
// keeps a file's bytes checks them so). False as well when the file cannot
// be read; ReadFileBytes then tells why.
PLATFORM_API bool FileHoldsBytes(const std::string& path, std::string_view expected);

}  // namespace platform
