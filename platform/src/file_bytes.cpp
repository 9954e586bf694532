#include "platform/file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace platform {

// The bytes go from the system straight into the answer's own buffer: one
// copy, whatever the size. The buffer holds one byte more than the file had
// when it was opened: a read that ends there shows the end; a file that grew
// meanwhile fills it, and the buffer doubles until the file ends.
bool ReadFileBytes(const std::string& path, std::string* bytes, std::string* why) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    *why = std::strerror(errno);
    return false;
  }
  struct stat info {};
  const std::size_t expected =
      ::fstat(fd, &info) == 0 && info.st_size > 0 ? static_cast<std::size_t>(info.st_size) : 0;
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
      ::close(fd);
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
  data.resize(done);
  *bytes = std::move(data);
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
