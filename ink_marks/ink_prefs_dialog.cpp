/*
 * Binds the ink Preferences dialog to gInkSettings. The constructor seeds the colour base class
 * and the title and width members from the settings, and DoDataExchange moves them between
 * controls and members. ValidateFeatureFields checks the width, and StoreFeatureFields copies the
 * fields and the colour back.
 */
#include "ink_marks/ink_prefs_dialog.h"

#include "frame/annot/color_choice.h"
#include "frame/settings/setting_values.h"
#include "ink_marks/ink_settings.h"
#include "platform/message_box.h"

namespace ombra::scribbet {

namespace {

constexpr int kPenWidthEdit = 1000;
constexpr int kInformationEdit = 1004;
constexpr int kMinPenWidth = 1;

}  // namespace

CInkPrefsDlg::CInkPrefsDlg(CWnd* parent)
    : frame::CColorPrefsDlg(parent, gInkSettings.choice, gInkSettings.red, gInkSettings.green,
                            gInkSettings.blue),
      m_information(gInkSettings.information),
      m_penWidth(gInkSettings.penwidth) {}

CInkPrefsDlg::~CInkPrefsDlg() = default;

void CInkPrefsDlg::DoDataExchange(CDataExchange* dx) {
  frame::CColorPrefsDlg::DoDataExchange(dx);
  DDX_Text(dx, kInformationEdit, m_information);
  // At most one character less than kSettingTextSize, since CopySettingText later puts the title
  // into gInkSettings.information.
  DDV_MaxChars(dx, m_information, static_cast<int>(frame::kSettingTextSize - 1));
  DDX_Text(dx, kPenWidthEdit, m_penWidth);
}

BOOL CInkPrefsDlg::OnInitDialog() {
  frame::CColorPrefsDlg::OnInitDialog();
  // Start 0 and end -1 select the whole title, so typing replaces it.
  SendDlgItemMessage(kInformationEdit, EM_SETSEL, 0, -1);
  return TRUE;
}

bool CInkPrefsDlg::ValidateFeatureFields() {
  // UpdateData(TRUE) fails when a conversion fails, such as a width that is no integer, and the
  // answer is then false.
  if (!UpdateData(TRUE)) return false;
  // Accepts 1 to kMaxPenWidth inclusive; 0 or 101 shows the message and moves the focus to the
  // width edit.
  if (m_penWidth >= kMinPenWidth && m_penWidth <= kMaxPenWidth) return true;
  ::MessageBox(GetSafeHwnd(), kPenWidthMessage, kPenWidthCaption, MB_OK | MB_ICONEXCLAMATION);
  GotoDlgCtrl(GetDlgItem(kPenWidthEdit));
  return false;
}

void CInkPrefsDlg::StoreFeatureFields() {
  gInkSettings.choice = m_colorChoice;
  frame::CopySettingText(m_information, gInkSettings.information);
  gInkSettings.penwidth = m_penWidth;
  // ApplyColorChoice derives the stored components from the choice and the RGB bytes of m_color.
  frame::ApplyColorChoice(m_colorChoice, GetRValue(m_color), GetGValue(m_color),
                          GetBValue(m_color), gInkSettings.red, gInkSettings.green,
                          gInkSettings.blue);
}

Bool16 RunPrefsDialog(void*) { return frame::RunPrefsDialogOf<CInkPrefsDlg>(); }

}  // namespace ombra::scribbet
