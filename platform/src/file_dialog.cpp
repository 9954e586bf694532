// The file dialog and the scripted user's file answers.
#include "platform/file_dialog.h"

#include <sys/stat.h>

#include "internal.h"
#include "platform/message_box.h"

namespace {

using namespace platform::internal;

// Joins the OFN_ bits it knows with "|" in table order for the record line; other bits are not
// shown, and no known bit gives "0". OFN_OVERWRITEPROMPT with OFN_HIDEREADONLY gives
// "OVERWRITEPROMPT|HIDEREADONLY".
std::string OptionNames(DWORD flags) {
  static const struct {
    DWORD flag;
    const char* name;
  } names[] = {{OFN_READONLY, "READONLY"},           {OFN_OVERWRITEPROMPT, "OVERWRITEPROMPT"},
               {OFN_HIDEREADONLY, "HIDEREADONLY"},   {OFN_NOCHANGEDIR, "NOCHANGEDIR"},
               {OFN_PATHMUSTEXIST, "PATHMUSTEXIST"}, {OFN_FILEMUSTEXIST, "FILEMUSTEXIST"},
               {OFN_CREATEPROMPT, "CREATEPROMPT"}};
  std::string text;
  for (const auto& entry : names) {
    if (flags & entry.flag) text += (text.empty() ? "" : "|") + std::string(entry.name);
  }
  return text.empty() ? "0" : text;
}

// The text after the last '/', or the whole path when there is none; a path ending in '/' gives an
// empty name, which DoModal treats as a folder.
std::string NamePart(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// True for anything stat reaches, folder or file; stat follows links, so a link to nothing counts
// as absent.
bool Exists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0;
}

bool IsFolder(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

CFileDialog::CFileDialog(BOOL openFileDialog, const char* defaultExtension, const char* fileName, DWORD flags,
                         const char* filter, CWnd* parent)
    : CDialog(nullptr, parent, nullptr),
      m_flags(flags),
      m_open(openFileDialog != FALSE),
      m_defaultExtension(defaultExtension != nullptr ? defaultExtension : ""),
      m_fileName(fileName != nullptr ? fileName : ""),
      m_filter(filter != nullptr ? filter : "") {}

CFileDialog::~CFileDialog() = default;

std::string CFileDialog::GetFileName() const { return NamePart(m_pathName); }

// Only the last dot of the name part counts: "x.tar.gz" gives "gz", and "a.b/c" gives nothing.
std::string CFileDialog::GetFileExt() const {
  const std::string name = NamePart(m_pathName);
  const std::size_t dot = name.find_last_of('.');
  return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

// Takes queued answers front to back until one is accepted or a null one cancels; every answer
// taken is used up, even a rejected one. With none queued, the result is Cancel, marked
// "(unanswered)" in the record.
INT_PTR CFileDialog::DoModal() {
  const char* title = m_open ? "Open" : "Save As";
  RecordLine("file dialog " + QuoteText(title) + " name " + QuoteText(m_fileName) + " extension " +
             QuoteText(m_defaultExtension) + " filter " + QuoteText(m_filter) + " options " + OptionNames(m_flags));
  ScriptedUserState& user = Live().user;
  INT_PTR result = IDCANCEL;
  bool answered = false;
  while (!user.fileAnswers.empty()) {
    std::optional<std::string> answer = user.fileAnswers.front();
    user.fileAnswers.pop_front();
    answered = true;
    if (!answer) {
      RecordLine("  answer Cancel");
      break;
    }
    std::string path = *answer;
    RecordLine("  answer " + QuoteText(path));
    const std::string name = NamePart(path);
    // A folder is no file to open or replace: as the real dialog opens the
    // folder typed into it, the dialog stays and takes the next answer.
    if (name.empty() || IsFolder(path)) {
      RecordLine("  " + QuoteText(path) + " names a folder: the dialog stays open");
      continue;
    }
    // The default extension is added only when the name has no dot at all: "report" with "txt"
    // becomes "report.txt", while "report.v2" stays as it is.
    if (!m_defaultExtension.empty() && name.find('.') == std::string::npos)
      path += "." + m_defaultExtension;
    // Asks only for Save As with OFN_OVERWRITEPROMPT, after the extension is added; any reply but
    // Yes drops this answer and the loop takes the next one.
    if (!m_open && (m_flags & OFN_OVERWRITEPROMPT) && Exists(path)) {
      const std::string question = NamePart(path) + " already exists.\nDo you want to replace it?";
      if (::MessageBox(m_pParentWnd != nullptr ? m_pParentWnd->GetSafeHwnd() : nullptr, question.c_str(), title,
                       MB_YESNO | MB_ICONEXCLAMATION) != IDYES) {
        continue;
      }
    }
    m_pathName = path;
    result = IDOK;
    break;
  }
  RecordLine(std::string("file dialog ended: ") + (result == IDOK ? "OK " + QuoteText(m_pathName) : "Cancel") +
             (answered ? "" : " (unanswered)"));
  return result;
}

namespace platform {

// A null answer stands for the user pressing Cancel.
void QueueFileAnswer(std::optional<std::string> path) { internal::Live().user.fileAnswers.push_back(std::move(path)); }
std::size_t PendingFileAnswers() { return internal::Live().user.fileAnswers.size(); }

}  // namespace platform
