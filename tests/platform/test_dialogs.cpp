/*
 * Each handler of the test dialogs appends a line to one shared event list, which tests read back
 * to see which messages arrived and in what order. The preferences dialog moves its members to and
 * from its controls, refusing a title over 10 characters or a width outside 1 to 100. It counts
 * only the OKs that end the dialog. The About dialog's Prefs button runs a nested preferences
 * dialog, keeps its result and then ends the About dialog with IDOK.
 */
#include "test_dialogs.h"

// A function-local static, built on first use and shared by every dialog; nothing here clears it,
// so entries pile up across runs.
std::vector<std::string>& Events() {
  static std::vector<std::string> events;
  return events;
}

BEGIN_MESSAGE_MAP(CTestPrefsDlg, CDialog)
  ON_EN_KILLFOCUS(IDC_WIDTH, &CTestPrefsDlg::OnWidthKillFocus)
  ON_EN_SETFOCUS(IDC_WIDTH, &CTestPrefsDlg::OnWidthSetFocus)
  ON_CBN_SELCHANGE(IDC_COLOR, &CTestPrefsDlg::OnColorChange)
  ON_COMMAND_RANGE(IDC_START, IDC_ALL, &CTestPrefsDlg::OnLocation)
END_MESSAGE_MAP()

void CTestPrefsDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Check(dx, IDC_SHOW_BUTTON, m_showButton);
  DDX_Text(dx, IDC_TITLE, m_title);
  // Each check follows the exchange of the value it checks.
  DDV_MaxChars(dx, m_title, 10);
  DDX_Text(dx, IDC_WIDTH, m_width);
  DDV_MinMaxInt(dx, m_width, 1, 100);
  DDX_CBIndex(dx, IDC_COLOR, m_color);
  DDX_Radio(dx, IDC_START, m_location);
  DDX_Text(dx, IDC_DIGITS, m_digits);
}

void CTestPrefsDlg::OnOK() {
  Events().push_back("OnOK");
  CDialog::OnOK();
  if (EndRequested()) ++m_okCount;  // nothing is stored while a value is refused
}

void CTestPrefsDlg::OnCancel() {
  Events().push_back("OnCancel");
  CDialog::OnCancel();
}

void CTestPrefsDlg::OnWidthKillFocus() { Events().push_back("width kill-focus"); }
void CTestPrefsDlg::OnWidthSetFocus() { Events().push_back("width set-focus"); }
void CTestPrefsDlg::OnColorChange() {
  // The logged index is the combo box's current selection as the control reports it, not m_color,
  // which changes only at the data exchange.
  Events().push_back("color " + std::to_string(SendDlgItemMessage(IDC_COLOR, CB_GETCURSEL)));
}
void CTestPrefsDlg::OnLocation(UINT id) { Events().push_back("location " + std::to_string(id)); }

BEGIN_MESSAGE_MAP(CTestAboutDlg, CDialog)
  ON_BN_CLICKED(IDC_PREFS, &CTestAboutDlg::OnPrefs)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CPlainAboutDlg, CTestAboutDlg)
END_MESSAGE_MAP()

BOOL CTestAboutDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_logo.AutoLoad(IDC_LOGO, this);
  return TRUE;
}

void CTestAboutDlg::OnPrefs() {
  CTestPrefsDlg prefs;
  // The About dialog ends with IDOK whatever the nested dialog returned; only m_prefsResult keeps
  // that result.
  m_prefsResult = prefs.DoModal();
  EndDialog(IDOK);
}
