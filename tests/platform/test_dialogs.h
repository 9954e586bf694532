// Dialog classes of the platform tests, built on the test program's own
// templates (fixtures/platform_tests.rc).
#pragma once

#include <string>
#include <vector>

#include "platform/classlib.h"
#include "test_ids.h"

// What the dialogs' handlers saw, in order.
std::vector<std::string>& Events();

// Template 100: every kind of control and data exchange.
class CTestPrefsDlg : public CDialog {
 public:
  explicit CTestPrefsDlg(CWnd* parent = nullptr) : CDialog(IDD_PREFS, parent) {}

  int m_showButton = 1;
  int m_width = 3;
  std::string m_title = "User 1";
  int m_color = 2;
  int m_location = 1;
  long m_digits = 7;
  int m_okCount = 0;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;
  void OnCancel() override;

 private:
  void OnWidthKillFocus();
  void OnWidthSetFocus();
  void OnColorChange();
  void OnLocation(UINT id);

  DECLARE_MESSAGE_MAP()
};

// Template 101: a "&Prefs" button that runs CTestPrefsDlg inside it.
class CTestAboutDlg : public CDialog {
 public:
  CTestAboutDlg() : CDialog(IDD_ABOUT) {}

  CBitmapButton m_logo;
  INT_PTR m_prefsResult = 0;

 protected:
  BOOL OnInitDialog() override;

 private:
  void OnPrefs();

  DECLARE_MESSAGE_MAP()
};

// The About dialog with a message map of its own that holds no entries: its
// commands reach the base class's map.
class CPlainAboutDlg : public CTestAboutDlg {
  DECLARE_MESSAGE_MAP()
};
