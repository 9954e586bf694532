// The list window's Export button: the rows the list shows, written to a
// text file the user names, after a heading with the document's title, the
// export's date and the query line.
#include <cstring>
#include <optional>
#include <string>

#include "annotation_list/annot_list_settings.h"
#include "annotation_list/filter_choices.h"
#include "annotation_list/list_module.h"
#include "annotation_list/list_window.h"
#include "annotation_list/progress.h"
#include "annotation_list/query_line.h"
#include "annotation_list/row_text.h"
#include "annotation_list/row_text_format.h"
#include "annotation_list/subtype_table.h"
#include "frame/annot/annot_stamp.h"
#include "frame/scope/wait_cursor.h"
#include "frame/ui/focus_bracket.h"
#include "platform/file.h"
#include "platform/file_dialog.h"

namespace ombra::glintlist {

namespace {

inline constexpr Int32 kTitleSize = 256;
// The export shows the host's progress monitor above this many rows.
inline constexpr Int32 kExportProgressThreshold = 100;
inline constexpr char kUntitled[] = "Untitled";
inline constexpr char kColumnHeader[] = "\r\n\r\nType\tPage\tInformation\tDate\r\n\r\n";

// The title of the front document's window; "Untitled" when there is no
// front document or the host gives no title.
std::string FrontTitle() {
  const ViewDoc front = AcroView::GetFrontDocument();
  if (front == nullptr) return kUntitled;
  char title[kTitleSize] = "";
  if (!AcroView::GetWindowTitle(AcroView::GetDocWindow(front), title, kTitleSize)) return kUntitled;
  title[kTitleSize - 1] = '\0';
  return title;
}

std::string QueryLine() {
  const ViewDoc front = AcroView::GetFrontDocument();
  const Int32 pages = front != nullptr ? PDModel::GetPageCount(AcroView::GetDocModel(front)) : 0;
  std::optional<std::string> subtype;
  if (const char* name = gSubtypeTable.At(TypeChoicePosition(gAnnotListSettings.typeChoice))) subtype = name;
  return BuildQueryLine(gAnnotListSettings, pages, subtype);
}

void WriteText(CFile& file, const std::string& text) { file.Write(text.data(), static_cast<UINT>(text.size())); }

// Writes the heading and the rows; a failing write throws.
void WriteExport(CFile& file, ProgressRun& progress) {
  if (ListRowCount <= 0 || ListRows == nullptr) return;
  WriteText(file, "PDF Document:  " + FrontTitle() + "\r\n");
  DateRecord now{};
  frame::CurrentDateRecord(&now);
  WriteText(file, ExportDateLine(now));
  WriteText(file, QueryLine() + kColumnHeader);
  for (Int32 i = 0; i < ListRowCount; ++i) {
    char text[kRowTextSize];
    FormatRowTextForRow(ListRows[i], text);
    WriteText(file, std::string(text) + "\r\n");
    progress.Step(i);
  }
}

}  // namespace

void CAnnotListDlg::OnExport() {
  // The window that had the focus gets it back on every way out (the file
  // dialog, a failed write, a host error while the rows are written).
  const frame::FocusBracket focus;
  const std::string name = ExportFileName(FrontTitle());
  CFileDialog dialog(FALSE, "txt", name.c_str(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                     "Text Files (*.txt)|*.txt||", this);
  if (dialog.DoModal() != IDOK) return;

  CFile file;
  CFileException error;
  if (!file.Open(dialog.GetPathName().c_str(), CFile::modeCreate | CFile::modeWrite, &error)) {
    error.ReportError();
    return;
  }
  // A host error while the rows are written (their texts come from the
  // host) leaves the file with what was written, as a failed write does.
  const frame::WaitCursorScope wait;
  ProgressRun progress;
  if (ListRowCount > kExportProgressThreshold) progress.Start(ListRowCount);
  try {
    WriteExport(file, progress);
    file.Close();
  } catch (CFileException* failed) {
    // What was written stays; the rest of the way out is the same.
    failed->ReportError();
    failed->Delete();
    file.Abort();
  }
  progress.End();
}

}  // namespace ombra::glintlist
