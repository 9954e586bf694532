#include "annotation_list/text_filter_dialog.h"

#include "frame/ui/focus_bracket.h"

namespace ombra::glintlist {

CTextFilterDlg::~CTextFilterDlg() = default;

void CTextFilterDlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Text(dx, 1031, m_containsText);
  // The edit takes at most the 255 characters a contains text holds.
  DDV_MaxChars(dx, m_containsText, kContainsTextSize - 1);
}

void ShiftContainsHistory(const char* newest, char (&work)[kContainsTextSize]) {
  // An unset text reads "None...", which is then stored as it is.
  ReadContainsString(4, work);
  WriteContainsString(3, work);
  ReadContainsString(5, work);
  WriteContainsString(4, work);
  WriteContainsString(5, newest);
}

void CTextFilterDlg::OnOK() {
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
  ShiftContainsHistory(m_containsText.c_str(), m_work);
  // The record reaches the file at its next whole write.
  gAnnotListSettings.informationChoice = 5;
}

Bool16 RunTextFilterDialog() {
  frame::FocusBracket focus;
  CTextFilterDlg dialog;
  return dialog.DoModal() == IDOK ? 1 : 0;
}

}  // namespace ombra::glintlist
