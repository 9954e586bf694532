#include "annotation_list/text_filter_dialog.h"

#include "annotation_list/filter_choices.h"
#include "frame/ui/focus_bracket.h"
#include "platform/profile.h"

namespace ombra::glintlist {

CTextFilterDlg::~CTextFilterDlg() = default;

void CTextFilterDlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Text(dx, kContainsField, m_containsText);
  // The edit takes at most the 255 characters a contains text holds.
  DDV_MaxChars(dx, m_containsText, kContainsTextSize - 1);
}

void ShiftContainsHistory(const char* newest, char (&work)[kContainsTextSize]) {
  // The three texts are one record: the settings file is replaced once,
  // and each read sees the write before it.
  const platform::ProfileWriteScope oneReplacement;
  // An unset text reads "None...", which is then stored as it is.
  ReadContainsString(kContainsString2, work);
  WriteContainsString(kContainsString1, work);
  ReadContainsString(kContainsString3, work);
  WriteContainsString(kContainsString2, work);
  WriteContainsString(kContainsString3, newest);
}

void CTextFilterDlg::OnOK() {
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
  ShiftContainsHistory(m_containsText.c_str(), m_work);
  // The record reaches the file at its next whole write.
  gAnnotListSettings.informationChoice = kContainsString3;
}

Bool16 RunTextFilterDialog() {
  frame::FocusBracket focus;
  CTextFilterDlg dialog;
  return dialog.DoModal() == IDOK ? 1 : 0;
}

}  // namespace ombra::glintlist
