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

[[noreturn]] void Fail(const std::string& verb, const std::string& target, const std::string& why) {
  RaiseHostError(kErrWriteFailed, "cannot " + verb + " \"" + target + "\": " + why);
}

// The mode a new file gets from the process's umask.
mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// The target as an absolute path; its folder must exist and it must not be
// a folder.
fs::path CheckedTarget(const std::string& target, const std::string& verb) {
  if (target.empty()) Fail(verb, target, "no file name");
  std::error_code ec;
  const fs::path path = fs::absolute(fs::path(target), ec).lexically_normal();
  if (ec) Fail(verb, target, ec.message());
  const fs::path folder = path.parent_path();
  if (!fs::is_directory(folder, ec)) Fail(verb, target, "the folder " + folder.string() + " does not exist");
  if (fs::is_directory(fs::status(path, ec))) Fail(verb, target, "it is a folder");
  return path;
}

}  // namespace

void WritePdfFile(QPDF& pdf, const std::string& target, const std::string& verb) {
  const fs::path path = CheckedTarget(target, verb);
  std::error_code ec;
  const bool exists = fs::exists(fs::status(path, ec));

  TemporaryFile temporary;
  std::string pattern = (path.parent_path() / ("." + path.filename().string() + ".ombra-XXXXXX")).string();
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) Fail(verb, target, std::string("cannot make a temporary file: ") + std::strerror(errno));
  ::close(fd);
  temporary.path = pattern;

  try {
    QPDFWriter writer(pdf, temporary.path.c_str());
    writer.setDecodeLevel(qpdf_dl_none);
    writer.write();
  } catch (const std::exception& e) {
    Fail(verb, target, e.what());
  }

  struct stat old {};
  const mode_t mode = exists && ::stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : NewFileMode();
  ::chmod(temporary.path.c_str(), mode);
  if (std::rename(temporary.path.c_str(), path.c_str()) != 0) {
    Fail(verb, target, std::string("cannot rename the temporary file: ") + std::strerror(errno));
  }
  temporary.kept = true;
}

void SaveDocument(Doc handle, const std::string& target) {
  Document& doc = DocumentOf(handle, "save");
  const fs::path path = CheckedTarget(target, "save");
  std::error_code ec;
  if (doc.openedReadOnly && fs::exists(fs::status(path, ec)) &&
      fs::equivalent(path, fs::path(doc.path), ec)) {
    RaiseHostError(kErrReadOnly, "cannot save \"" + target + "\": the document was opened read-only");
  }
  WritePdfFile(*doc.pdf, target, "save");
  doc.flags &= ~kDocModified;
}

}  // namespace ombra::viewer
