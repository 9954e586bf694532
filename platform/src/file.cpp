// CFile and CFileException over the system's file descriptors.
#include "platform/file.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

CFileException::~CFileException() = default;

// Maps an errno value to a cause. ENOENT gives badPath, so this mapping never yields fileNotFound.
int CFileException::CauseOfErrno(int error) {
  switch (error) {
    case 0: return none;
    case ENOENT: return badPath;  // a folder of the path is missing
    case ENOTDIR:
    case ENAMETOOLONG:
    case EINVAL: return badPath;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY: return accessDenied;
    case EMFILE:
    case ENFILE: return tooManyOpenFiles;
    case EBADF: return invalidFile;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return diskFull;
    case EIO: return hardIO;
    case ESPIPE: return badSeek;
    default: return generic;
  }
}

std::string CFileException::ErrorMessage() const {
  // An empty file name is shown as "an unnamed file" in every message.
  const std::string& name = m_strFileName.empty() ? std::string("an unnamed file") : m_strFileName;
  switch (m_cause) {
    case fileNotFound: return name + " was not found.";
    case badPath: return name + " contains an invalid path.";
    case tooManyOpenFiles: return name + " could not be opened because there are too many open files.";
    case accessDenied: return "Access to " + name + " was denied.";
    case invalidFile: return "An invalid file handle was associated with " + name + ".";
    case directoryFull: return name + " could not be created because the directory is full.";
    case hardIO: return "A hardware I/O error was reported while accessing " + name + ".";
    case diskFull: return "The disk is full while accessing " + name + ".";
    case sharingViolation: return "A sharing violation occurred while accessing " + name + ".";
    case lockViolation: return "A locking violation occurred while accessing " + name + ".";
    case endOfFile: return "An attempt was made to access " + name + " past its end.";
    case badSeek: return "An error occurred while seeking in " + name + ".";
    default: return "An unexpected error occurred while accessing " + name + ".";
  }
}

// On failure this throws a pointer to a new CFileException copied from the open error.
CFile::CFile(const char* fileName, UINT flags) {
  CFileException error;
  if (!Open(fileName, flags, &error)) throw new CFileException(error);
}

CFile::~CFile() { Abort(); }

BOOL CFile::Open(const char* fileName, UINT flags, CFileException* error) {
  // Any descriptor already held is closed first, without reporting close errors, so an object can
  // be reopened.
  Abort();
  m_strFileName = fileName != nullptr ? fileName : "";
  int mode = O_RDONLY;
  // The low two bits select the access mode; any value other than write or read-write stays
  // read-only.
  if ((flags & 0x3) == modeWrite) mode = O_WRONLY;
  if ((flags & 0x3) == modeReadWrite) mode = O_RDWR;
  // modeCreate truncates unless modeNoTruncate is also given; the 0644 permission bits apply only
  // when a file is created.
  if (flags & modeCreate) mode |= O_CREAT | ((flags & modeNoTruncate) ? 0 : O_TRUNC);
  m_fd = fileName != nullptr ? ::open(fileName, mode | O_CLOEXEC, 0644) : -1;
  if (m_fd >= 0) return TRUE;
  const int cause = fileName == nullptr ? CFileException::badPath : CFileException::CauseOfErrno(errno);
  // A null name gives cause badPath with an OS error of -1.
  if (error != nullptr) *error = CFileException(cause, fileName == nullptr ? -1 : errno, m_strFileName);
  return FALSE;
}

void CFile::Write(const void* buffer, UINT count) {
  if (m_fd < 0) throw new CFileException(CFileException::invalidFile, EBADF, m_strFileName);
  const char* bytes = static_cast<const char*>(buffer);
  std::size_t left = count;
  while (left > 0) {
    // write may take fewer bytes than asked, so the loop continues from where it stopped.
    // Interrupted writes are retried.
    const ssize_t written = ::write(m_fd, bytes, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      throw new CFileException(CFileException::CauseOfErrno(errno), errno, m_strFileName);
    }
    // A write of zero bytes is reported as disk full, so the loop cannot spin.
    if (written == 0) throw new CFileException(CFileException::diskFull, ENOSPC, m_strFileName);
    bytes += written;
    left -= static_cast<std::size_t>(written);
  }
}

void CFile::Close() {
  if (m_fd < 0) return;
  // The descriptor is cleared before close, so a failing close still leaves the object closed and
  // Abort will not close it again.
  const int fd = m_fd;
  m_fd = -1;
  if (::close(fd) != 0) throw new CFileException(CFileException::CauseOfErrno(errno), errno, m_strFileName);
}

// Abort ignores close errors, which lets the destructor call it without throwing.
void CFile::Abort() {
  if (m_fd < 0) return;
  ::close(m_fd);
  m_fd = -1;
}
