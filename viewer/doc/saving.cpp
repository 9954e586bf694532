#include "viewer/doc/saving.h"

#include <qpdf/QPDFWriter.hh>

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>

#include "viewer/core/host_error.h"
#include "viewer/doc/document.h"

namespace ombra::viewer {

namespace {

namespace fs = std::filesystem;

// Removes the temporary file unless it was renamed into place.
struct TemporaryFile {
  std::string path;
  bool kept = false;
  ~TemporaryFile() {
    if (!path.empty() && !kept) ::unlink(path.c_str());
  }
};

[[noreturn]] void Fail(const std::string& target, const std::string& why) {
  RaiseHostError(kErrWriteFailed, "cannot save \"" + target + "\": " + why);
}

// The mode a new file gets from the process's umask.
mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

void SaveDocument(Doc handle, const std::string& target) {
  Document& doc = DocumentOf(handle, "save");
  if (target.empty()) Fail(target, "no file name");
  std::error_code ec;
  const fs::path path = fs::absolute(fs::path(target), ec).lexically_normal();
  if (ec) Fail(target, ec.message());
  const fs::path folder = path.parent_path();
  if (!fs::is_directory(folder, ec)) Fail(target, "the folder " + folder.string() + " does not exist");
  const auto status = fs::status(path, ec);
  if (fs::is_directory(status)) Fail(target, "it is a folder");
  const bool exists = fs::exists(status);
  if (exists && doc.openedReadOnly && fs::equivalent(path, fs::path(doc.path), ec)) {
    RaiseHostError(kErrReadOnly, "cannot save \"" + target + "\": the document was opened read-only");
  }

  TemporaryFile temporary;
  std::string pattern = (folder / ("." + path.filename().string() + ".ombra-XXXXXX")).string();
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) Fail(target, std::string("cannot make a temporary file: ") + std::strerror(errno));
  ::close(fd);
  temporary.path = pattern;

  try {
    QPDFWriter writer(*doc.pdf, temporary.path.c_str());
    writer.setDecodeLevel(qpdf_dl_none);
    writer.write();
  } catch (const std::exception& e) {
    Fail(target, e.what());
  }

  struct stat old {};
  const mode_t mode = exists && ::stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : NewFileMode();
  ::chmod(temporary.path.c_str(), mode);
  if (std::rename(temporary.path.c_str(), path.c_str()) != 0) {
    Fail(target, std::string("cannot rename the temporary file: ") + std::strerror(errno));
  }
  temporary.kept = true;
  doc.flags &= ~kDocModified;
}

}  // namespace ombra::viewer
