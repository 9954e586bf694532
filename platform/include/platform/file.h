// The class library's file: CFile and CFileException.
//
// CFile writes straight to the system (no buffer of its own), so a write
// that the device refuses fails at that Write. Failures are thrown as a
// CFileException* (the class library's way), which the catcher reports with
// ReportError and frees with Delete:
//
//   try {
//     CFile file(path, CFile::modeCreate | CFile::modeWrite);
//     file.Write(text, length);
//     file.Close();
//   } catch (CFileException* error) {
//     error->ReportError();
//     error->Delete();
//   }
//
// The report is a message box captioned with the application's name, with
// the exclamation icon and an OK button; its wording is the platform's, one
// text per cause with the file's name (see docs/platform.md).
#pragma once

#include <string>

#include "platform/api.h"
#include "platform/app.h"
#include "platform/message_box.h"
#include "platform/types.h"

class PLATFORM_API CFileException {
 public:
  enum Cause {
    none,
    generic,
    fileNotFound,
    badPath,
    tooManyOpenFiles,
    accessDenied,
    invalidFile,
    removeCurrentDir,
    directoryFull,
    badSeek,
    hardIO,
    sharingViolation,
    lockViolation,
    diskFull,
    endOfFile,
  };

  CFileException(int cause = none, long osError = -1, std::string fileName = {})
      : m_cause(cause), m_lOsError(osError), m_strFileName(std::move(fileName)) {}
  virtual ~CFileException();

  int m_cause;
  long m_lOsError;  // errno of the failing call, -1 when none
  std::string m_strFileName;

  // The report's text, e.g. "Access to out.txt was denied.".
  std::string ErrorMessage() const;
  // Shows the report as a message box of the calling module's application.
  int ReportError(UINT type = MB_ICONEXCLAMATION | MB_OK) const {
    return AfxMessageBox(ErrorMessage().c_str(), type);
  }
  // Frees an exception that was thrown as a pointer.
  void Delete() { delete this; }

  // The cause of a system error number.
  static int CauseOfErrno(int error);
};

class PLATFORM_API CFile {
 public:
  enum OpenFlags : UINT {
    modeRead = 0x0000,
    modeWrite = 0x0001,
    modeReadWrite = 0x0002,
    shareCompat = 0x0000,
    shareExclusive = 0x0010,
    shareDenyWrite = 0x0020,
    shareDenyRead = 0x0030,
    shareDenyNone = 0x0040,
    modeNoInherit = 0x0080,
    modeCreate = 0x1000,  // creates the file, or empties an existing one
    modeNoTruncate = 0x2000,
  };

  CFile() = default;
  // Opens the file; throws a CFileException* when it cannot.
  CFile(const char* fileName, UINT flags);
  CFile(const CFile&) = delete;
  CFile& operator=(const CFile&) = delete;
  // Closes a file still open, without reporting anything.
  virtual ~CFile();

  // Answers FALSE when the file cannot be opened, filling `error` if given.
  virtual BOOL Open(const char* fileName, UINT flags, CFileException* error = nullptr);
  // Writes everything or throws a CFileException*.
  virtual void Write(const void* buffer, UINT count);
  // Closes the file; throws a CFileException* when the system reports a
  // failure (the file is closed all the same).
  virtual void Close();
  // Closes without throwing.
  virtual void Abort();

  std::string GetFilePath() const { return m_strFileName; }
  bool IsOpen() const { return m_fd >= 0; }

 private:
  int m_fd = -1;
  std::string m_strFileName;
};
