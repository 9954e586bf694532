// Counts how often a file was replaced (a new file renamed over it, as
// platform/file_replacement.h does), through the kernel's notifications
// of its folder: tests that a record or a command replaces the settings
// file once read it here.
//
//   ReplacementWatch watch(folder, "ombra12.ini");
//   ... writes ...
//   EXPECT_EQ(watch.Count(), 1);
#pragma once

#include <sys/inotify.h>
#include <unistd.h>

#include <cstring>
#include <string>

namespace ombra::test {

class ReplacementWatch {
 public:
  ReplacementWatch(const std::string& folder, std::string name) : name_(std::move(name)) {
    fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd_ >= 0) ::inotify_add_watch(fd_, folder.c_str(), IN_MOVED_TO);
  }
  ~ReplacementWatch() {
    if (fd_ >= 0) ::close(fd_);
  }
  ReplacementWatch(const ReplacementWatch&) = delete;
  ReplacementWatch& operator=(const ReplacementWatch&) = delete;

  // The replacements since the last call (-1 when the folder cannot be
  // watched).
  int Count() {
    if (fd_ < 0) return -1;
    int count = 0;
    alignas(inotify_event) char buffer[4096];
    for (;;) {
      const ssize_t n = ::read(fd_, buffer, sizeof buffer);
      if (n <= 0) break;
      for (ssize_t at = 0; at < n;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        if (event->len > 0 && std::strcmp(event->name, name_.c_str()) == 0) ++count;
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
    return count;
  }

 private:
  std::string name_;
  int fd_ = -1;
};

}  // namespace ombra::test
