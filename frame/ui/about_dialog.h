// The About dialog (template 1544) of every deliverable: product name and
// version, logo, contact block, description, OK and "&Prefs".
#pragma once

#include "frame/host/host_api.h"
#include "platform/classlib.h"

namespace ombra::frame {

inline constexpr int kAboutDialogId = 1544;
inline constexpr int kAboutPrefsButtonId = 1002;
inline constexpr int kAboutLogoButtonId = 101;

class CAboutDlg : public CDialog {
 public:
  explicit CAboutDlg(CWnd* parent = nullptr);
  ~CAboutDlg() override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  // "&Prefs": runs the Preferences dialog, then closes the About dialog
  // whatever the Preferences dialog answered.
  void OnPrefs();

  CFont m_smallFont;
  CBitmapButton m_logoButton;

  DECLARE_MESSAGE_MAP()
};

// Runs the About dialog modally inside the focus bracket; answers true.
Bool16 RunAboutDialog(void* clientData);

}  // namespace ombra::frame
