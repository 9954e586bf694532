/*
 * Shows the About dialog modally from a menu item. OnInitDialog centres it horizontally, loads the
 * logo button's bitmaps and puts the small font on the contact, description and further listed
 * controls. The Prefs button hands over to the deliverable's Preferences runner.
 */
#include "frame/ui/about_dialog.h"

#include "frame/deliverable.h"
#include "frame/ui/focus_bracket.h"
#include "frame/ui/placement.h"
#include "frame/ui/small_font.h"

namespace ombra::frame {

BEGIN_MESSAGE_MAP(CAboutDlg, CDialog)
  ON_BN_CLICKED(kAboutPrefsButtonId, &CAboutDlg::OnPrefs)
END_MESSAGE_MAP()

CAboutDlg::CAboutDlg(CWnd* parent) : CDialog(kAboutDialogId, parent) {}

CAboutDlg::~CAboutDlg() = default;

void CAboutDlg::DoDataExchange(CDataExchange*) {}

BOOL CAboutDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  CenterWindowHorizontally(GetSafeHwnd());
  m_logoButton.AutoLoad(kAboutLogoButtonId, this);
  CreateSmallFont(m_smallFont, *this);
  SetFontOnControl(*this, kDeliverable.aboutContactId, m_smallFont);
  SetFontOnControl(*this, kDeliverable.aboutDescriptionId, m_smallFont);
  // Ids of 0 in the list are skipped by SetFontOnControl, as are ids with no control.
  for (int id : kDeliverable.aboutOtherSmallFontIds) SetFontOnControl(*this, id, m_smallFont);
  return TRUE;
}

void CAboutDlg::OnPrefs() {
  if (kDeliverable.runPrefsDialog != nullptr) kDeliverable.runPrefsDialog(nullptr);
  EndDialog(IDOK);
}

Bool16 RunAboutDialog(void*) {
  FocusBracket bracket;
  CAboutDlg dialog(nullptr);
  dialog.DoModal();
  return 1;
}

}  // namespace ombra::frame
