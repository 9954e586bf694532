/*
 * Replaces a file's content by writing a temporary file beside the real target and renaming it
 * over the target, so the target holds either the old content or the new one. CheckTarget is the
 * shared gate: it follows links, rejects folders, non-regular files and targets or folders that
 * cannot be written, and chooses the permission bits (the existing file's own, else 0666 less the
 * umask). ReplaceFileContent then makes the temporary file with mkstemp and lets the caller's
 * filler write it by path. It syncs the file, sets its mode and renames it into place.
 * TemporaryFile unlinks the temporary file on every early return; CanReplaceFile runs only the
 * checks.
 */
#include "platform/file_replacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace platform {

namespace {

// Removes the temporary file unless it was renamed into place.
struct TemporaryFile {
  std::string path;
  // Set only once the rename has succeeded, when path names the target itself and must not be
  // unlinked.
  bool kept = false;
  ~TemporaryFile() {
    if (!path.empty() && !kept) ::unlink(path.c_str());
  }
};

// Stores the text only when a place for it was given, and always answers false so callers can
// write return Fail(...).
bool Fail(std::string* why, const std::string& text) {
  if (why != nullptr) *why = text;
  return false;
}

// "a/b" gives "a", "/b" gives "/", and a bare "b" gives ".", so the result can always be passed to
// stat.
std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The file a path names after following symbolic links (the path itself
// when it is not a link; a link to a file not made yet names that file).
bool FollowLinks(const std::string& target, std::string* real, std::string* why) {
  std::string path = target;
  // Each lstat that finds a link replaces the path with the link's content, until a non-link or a
  // missing path is reached; after 40 hops it gives up with the ELOOP text.
  for (int depth = 0; depth < 40; ++depth) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
      *real = path;
      return true;
    }
    // readlink does not add a terminating zero, so the buffer holds st_size plus one byte; 255 is
    // used when lstat reports no size.
    std::vector<char> buffer(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 255) + 1);
    const ssize_t n = ::readlink(path.c_str(), buffer.data(), buffer.size());
    if (n < 0) return Fail(why, std::strerror(errno));
    std::string next(buffer.data(), static_cast<std::size_t>(n));
    // A relative link is resolved against the folder of the link itself: "/d/l" holding "../x"
    // becomes "/d/../x".
    path = next.empty() || next[0] == '/' ? next : FolderOf(path) + "/" + next;
  }
  return Fail(why, std::strerror(ELOOP));
}

bool WriteAll(int fd, const std::string& content) {
  std::size_t done = 0;
  while (done < content.size()) {
    const ssize_t written = ::write(fd, content.data() + done, content.size() - done);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(written);
  }
  return true;
}

mode_t NewFileMode() {
  // The umask can only be read by setting it, so it is set to 0 and put straight back; with umask
  // 022 a new file gets 0644.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// What a replacement checks before it writes anything: the real target (links
// followed), the permission bits the new file takes, and whether the
// temporary file can be made beside the target.
bool CheckTarget(const std::string& target, std::string* path, mode_t* mode, std::string* why) {
  if (target.empty()) return Fail(why, "no file name");
  if (!FollowLinks(target, path, why)) return false;
  *mode = NewFileMode();
  struct stat info {};
  // An existing target keeps all its mode bits, set-id and sticky bits included; a missing one
  // (ENOENT) keeps the umask mode; any other stat error fails.
  if (::stat(path->c_str(), &info) == 0) {
    if (S_ISDIR(info.st_mode)) return Fail(why, "it is a folder");
    if (!S_ISREG(info.st_mode)) return Fail(why, "it is not a regular file");
    if (::access(path->c_str(), W_OK) != 0) return Fail(why, std::strerror(errno));
    *mode = info.st_mode & 07777;
  } else if (errno != ENOENT) {
    return Fail(why, std::strerror(errno));
  }
  const std::string folder = FolderOf(*path);
  struct stat folderInfo {};
  if (::stat(folder.c_str(), &folderInfo) != 0) {
    return Fail(why, "the folder " + folder + " does not exist");
  }
  if (!S_ISDIR(folderInfo.st_mode)) return Fail(why, folder + " is not a folder");
  // The folder needs write and search permission, both to create the temporary file and to rename
  // it over the target.
  if (::access(folder.c_str(), W_OK | X_OK) != 0) {
    return Fail(why, std::string("cannot make a temporary file: ") + std::strerror(errno));
  }
  return true;
}

}  // namespace

bool CanReplaceFile(const std::string& target, std::string* why) {
  std::string ignored;
  std::string path;
  mode_t mode = 0;
  // Callers may pass no why; the checks write into a local string instead.
  return CheckTarget(target, &path, &mode, why != nullptr ? why : &ignored);
}

bool ReplaceFileContent(const std::string& target, const FileFiller& fill, std::string* why) {
  std::string ignored;
  if (why == nullptr) why = &ignored;
  std::string path;
  mode_t mode = 0;
  if (!CheckTarget(target, &path, &mode, why)) return false;
  const std::string folder = FolderOf(path);

  TemporaryFile temporary;
  // The temporary file is hidden in the target's own folder, so the rename stays on one file
  // system: "/d/notes.txt" gives "/d/.notes.txt.ombra-" followed by the six characters mkstemp
  // puts in place of the Xs.
  std::string pattern = folder + "/." + path.substr(path.find_last_of('/') + 1) + ".ombra-XXXXXX";
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) return Fail(why, std::string("cannot make a temporary file: ") + std::strerror(errno));
  // The path is recorded only after mkstemp succeeds, so the destructor unlinks only a file that
  // was made. The descriptor is closed because the filler opens the file by path.
  temporary.path = pattern;
  ::close(fd);

  // When the filler fails, its own reason is returned as it stands and the temporary file is
  // removed.
  if (!fill(temporary.path, why)) return false;
  // Flushed to the disk before it takes the target's place.
  const int done = ::open(temporary.path.c_str(), O_RDONLY);
  // The file is reopened only to sync it and to set the chosen mode, because mkstemp creates it
  // with 0600.
  if (done < 0 || ::fsync(done) != 0 || ::fchmod(done, mode) != 0) {
    const std::string reason = std::strerror(errno);
    if (done >= 0) ::close(done);
    return Fail(why, "cannot write the temporary file: " + reason);
  }
  ::close(done);
  // On failure the target is left untouched and the temporary file is unlinked; on success it
  // replaces the target in one step.
  if (std::rename(temporary.path.c_str(), path.c_str()) != 0) {
    return Fail(why, std::string("cannot rename the temporary file: ") + std::strerror(errno));
  }
  temporary.kept = true;
  return true;
}

// The filler truncates the temporary file and writes the whole content; a failure to close after a
// good write is reported too, since written data can be lost there.
bool ReplaceFileContent(const std::string& target, const std::string& content, std::string* why) {
  return ReplaceFileContent(
      target,
      [&content](const std::string& path, std::string* reason) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC);
        const bool ok = fd >= 0 && WriteAll(fd, content);
        // errno is read here, before close can change it, so a failed write reports its own cause.
        const std::string error = std::strerror(errno);
        if (fd >= 0 && ::close(fd) != 0 && ok) {
          *reason = std::string("cannot write: ") + std::strerror(errno);
          return false;
        }
        if (!ok) *reason = "cannot write: " + error;
        return ok;
      },
      why);
}

}  // namespace platform
