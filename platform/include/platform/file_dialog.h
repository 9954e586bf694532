// The class library's file dialog CFileDialog, answered by the scripted
// user.
//
// DoModal shows the dialog to the scripted user, who answers with the next
// queued file answer: a path (as typed into the dialog's name field) or
// Cancel. With none queued the dialog is cancelled and reported as
// unanswered. A name without an extension gets the default extension. In a
// save dialog with OFN_OVERWRITEPROMPT, an answer naming an existing file is
// confirmed with a message box (caption "Save As", exclamation icon, Yes
// and No): Yes accepts it; No goes back to the dialog, which then takes the
// next queued file answer, or counts as cancelled when there is none.
//
// The transcript shows the dialog and the answer:
//
//   file dialog "Save As" name "sample" extension "txt" filter "Text Files (*.txt)|*.txt||" options HIDEREADONLY|OVERWRITEPROMPT
//     answer "out.txt"
//   file dialog ended: OK "out.txt"
//
// GetPathName answers the accepted path as the user gave it (a relative
// path is relative to the program's current folder), with the default
// extension added.
#pragma once

#include <optional>
#include <string>

#include "platform/api.h"
#include "platform/dialog.h"
#include "platform/types.h"

inline constexpr DWORD OFN_READONLY = 0x00000001;
inline constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
inline constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
inline constexpr DWORD OFN_NOCHANGEDIR = 0x00000008;
inline constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
inline constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;
inline constexpr DWORD OFN_CREATEPROMPT = 0x00002000;

class PLATFORM_API CFileDialog : public CDialog {
 public:
  explicit CFileDialog(BOOL openFileDialog, const char* defaultExtension = nullptr,
                       const char* fileName = nullptr,
                       DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, const char* filter = nullptr,
                       CWnd* parent = nullptr);
  ~CFileDialog() override;

  INT_PTR DoModal() override;

  std::string GetPathName() const { return m_pathName; }
  // The name part of the path, and the name without its extension.
  std::string GetFileName() const;
  std::string GetFileExt() const;

  DWORD m_flags;

 private:
  bool m_open;
  std::string m_defaultExtension;
  std::string m_fileName;
  std::string m_filter;
  std::string m_pathName;
};

namespace platform {

// The scripted user's answer for the next file dialog: a path, or nullopt
// for Cancel.
PLATFORM_API void QueueFileAnswer(std::optional<std::string> path);
PLATFORM_API std::size_t PendingFileAnswers();

}  // namespace platform
