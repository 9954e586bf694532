#include "platform/file_bytes.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <utility>

#include "state.h"

namespace platform {

// The bytes go from the system straight into the answer's own buffer: one
// copy, whatever the size. The buffer holds one byte more than the file had
// when it was opened: a read that ends there shows the end; a file that grew
// meanwhile fills it, and the buffer doubles until the file ends.
namespace {

// The size the open file `fd` has now (0 when the system does not say).
std::size_t SizeOf(int fd) {
  struct stat info {};
  return ::fstat(fd, &info) == 0 && info.st_size > 0 ? static_cast<std::size_t>(info.st_size) : 0;
}

// Reads the open file `fd` from where it stands to its end, `expected`
// bytes when it does not change meanwhile (see ReadFileBytes).
bool ReadToEnd(int fd, std::size_t expected, std::string* bytes, std::string* why) {
  std::string data;
  data.resize(expected + 1);
  std::size_t done = 0;
  for (;;) {
    if (done == data.size()) data.resize(data.size() * 2);
    const ssize_t n = ::read(fd, data.data() + done, data.size() - done);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      *why = std::strerror(errno);
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  data.resize(done);
  *bytes = std::move(data);
  return true;
}

}  // namespace

bool ReadFileBytes(const std::string& path, std::string* bytes, std::string* why) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    *why = std::strerror(errno);
    return false;
  }
  const bool read = ReadToEnd(fd, SizeOf(fd), bytes, why);
  ::close(fd);
  return read;
}

HeldFileBytes::HeldFileBytes(HeldFileBytes&& other) noexcept
    : mapped_(std::exchange(other.mapped_, nullptr)),
      mappedLength_(std::exchange(other.mappedLength_, 0)),
      size_(std::exchange(other.size_, 0)),
      read_(std::move(other.read_)) {}

HeldFileBytes& HeldFileBytes::operator=(HeldFileBytes&& other) noexcept {
  if (this != &other) {
    Release();
    mapped_ = std::exchange(other.mapped_, nullptr);
    mappedLength_ = std::exchange(other.mappedLength_, 0);
    size_ = std::exchange(other.size_, 0);
    read_ = std::move(other.read_);
  }
  return *this;
}

HeldFileBytes::~HeldFileBytes() { Release(); }

bool FitsLargePages(std::size_t size, std::size_t length) { return size < length && size >= length / 2; }

namespace {

constexpr std::size_t kLargePage = std::size_t{2} << 20;
// The most memory kept for the next file when a file's bytes are let go.
constexpr std::size_t kKeptFileMemoryLimit = std::size_t{64} << 20;

// The whole large pages a file of `size` bytes (and the one byte more that
// shows its end) takes.
std::size_t LargePageRoom(std::size_t size) { return (size + 1 + kLargePage - 1) & ~(kLargePage - 1); }

// Gives the memory kept for the next file back to the system.
void GiveBackKeptMemory() {
  internal::KeptFileMemory& slot = internal::Live().keptFileMemory;
  if (slot.memory != nullptr) ::munmap(slot.memory, slot.length);
  slot.memory = nullptr;
  slot.length = 0;
}

// The memory kept for the next file, when a file of `size` bytes fits it
// (FitsLargePages, the rule of fresh memory: a small file does not take a
// large file's memory). Memory kept that the file does not fit goes back to
// the system: nothing stays kept past the next file held.
char* TakeKeptMemory(std::size_t size, std::size_t* kept) {
  internal::KeptFileMemory& slot = internal::Live().keptFileMemory;
  if (slot.memory == nullptr || !FitsLargePages(size, slot.length) ||
      ::mprotect(slot.memory, slot.length, PROT_READ | PROT_WRITE) != 0) {
    GiveBackKeptMemory();
    return nullptr;
  }
  *kept = std::exchange(slot.length, 0);
  return std::exchange(slot.memory, nullptr);
}

// Keeps the memory for the next file in place of what was kept, or gives it
// back when it is larger than the limit.
void KeepMemory(char* memory, std::size_t length) {
  if (length > kKeptFileMemoryLimit) {
    ::munmap(memory, length);
    return;
  }
  GiveBackKeptMemory();
  internal::KeptFileMemory& slot = internal::Live().keptFileMemory;
  slot.memory = memory;
  slot.length = length;
}

}  // namespace

void HeldFileBytes::Release() {
  if (mapped_ != nullptr) KeepMemory(mapped_, mappedLength_);
  mapped_ = nullptr;
  mappedLength_ = 0;
  size_ = 0;
  read_.clear();
}

namespace internal {

KeptFileMemory::~KeptFileMemory() {
  if (memory != nullptr) ::munmap(memory, length);
}

}  // namespace internal

namespace {

// Memory of `length` bytes (a multiple of kLargePage) that starts on a large
// page boundary, marked for large pages; null when the system gives none.
char* LargePageMemory(std::size_t length) {
  void* reserved = ::mmap(nullptr, length + kLargePage, PROT_READ | PROT_WRITE,
                          MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (reserved == MAP_FAILED) return nullptr;
  const auto start = reinterpret_cast<std::uintptr_t>(reserved);
  const std::uintptr_t aligned = (start + kLargePage - 1) & ~(kLargePage - 1);
  // The unaligned ends go back to the system.
  if (aligned > start) ::munmap(reserved, aligned - start);
  const std::size_t tail = start + kLargePage - aligned;
  if (tail > 0) ::munmap(reinterpret_cast<void*>(aligned + length), tail);
  ::madvise(reinterpret_cast<void*>(aligned), length, MADV_HUGEPAGE);  // a hint: ignored where unsupported
  return reinterpret_cast<char*>(aligned);
}

// Reads the open file `fd` of `expected` bytes into large-page memory (the
// memory kept from the last file when it is large enough): true with
// *memory and *length set, or false when it cannot, or the file's size is
// not what it was (its bytes are then read the ordinary way).
bool ReadIntoLargePages(int fd, std::size_t expected, char** memory, std::size_t* length) {
  // One byte more than expected: a read that fills it finds the file grown.
  std::size_t room = LargePageRoom(expected);
  char* buffer = TakeKeptMemory(expected, &room);
  if (buffer == nullptr) buffer = LargePageMemory(room);
  if (buffer == nullptr) return false;
  std::size_t done = 0;
  for (;;) {
    const ssize_t n = ::read(fd, buffer + done, expected + 1 - done);
    if (n == 0) break;
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 || (done += static_cast<std::size_t>(n)) > expected) {
      KeepMemory(buffer, room);
      return false;
    }
  }
  if (done != expected) {
    KeepMemory(buffer, room);
    return false;
  }
  ::mprotect(buffer, room, PROT_READ);
  *memory = buffer;
  *length = room;
  return true;
}

}  // namespace

bool HoldFileBytes(const std::string& path, HeldFileBytes* bytes, std::string* why) {
  HeldFileBytes held;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    *why = std::strerror(errno);
    return false;
  }
  struct stat info {};
  const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  const std::size_t size = regular && info.st_size > 0 ? static_cast<std::size_t>(info.st_size) : 0;
  const bool large = FitsLargePages(size, LargePageRoom(size));
  if (large && ReadIntoLargePages(fd, size, &held.mapped_, &held.mappedLength_)) {
    held.size_ = size;
  } else {
    // Memory kept that this file does not take goes back (TakeKeptMemory).
    if (!large) GiveBackKeptMemory();
    // Read the ordinary way through the same open file, from the start (a
    // large read that found the file changing stopped part way).
    const bool atStart = !large || ::lseek(fd, 0, SEEK_SET) == 0;
    if (!atStart) *why = std::strerror(errno);
    if (!atStart || !ReadToEnd(fd, SizeOf(fd), &held.read_, why)) {
      ::close(fd);
      return false;
    }
  }
  ::close(fd);
  *bytes = std::move(held);
  return true;
}

bool FileHoldsBytes(const std::string& path, std::string_view expected) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  // Read to the end: a longer file shows as more bytes than expected.
  char piece[1 << 16];
  std::size_t done = 0;
  bool same = true;
  for (;;) {
    const ssize_t n = ::read(fd, piece, sizeof piece);
    if (n < 0) {
      if (errno == EINTR) continue;
      same = false;
      break;
    }
    if (n == 0) break;
    const auto count = static_cast<std::size_t>(n);
    if (count > expected.size() - done || std::memcmp(piece, expected.data() + done, count) != 0) {
      same = false;
      break;
    }
    done += count;
  }
  ::close(fd);
  return same && done == expected.size();
}

}  // namespace platform
