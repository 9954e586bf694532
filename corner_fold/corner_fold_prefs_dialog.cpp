/*
 * Edits the title of new marks. The constructor copies gCornerFoldSettings.information into
 * m_information, DoDataExchange moves it to and from edit 1004, and StoreFeatureFields copies it
 * back.
 */
#include "corner_fold/corner_fold_prefs_dialog.h"

#include "corner_fold/corner_fold_settings.h"
#include "frame/settings/setting_values.h"

namespace ombra::foldnook {

namespace {

constexpr int kInformationEdit = 1004;

}  // namespace

CCornerFoldPrefsDlg::CCornerFoldPrefsDlg(CWnd* parent)
    : frame::CPrefsDlgBase(parent), m_information(gCornerFoldSettings.information) {}

CCornerFoldPrefsDlg::~CCornerFoldPrefsDlg() = default;

void CCornerFoldPrefsDlg::DoDataExchange(CDataExchange* dx) {
  frame::CPrefsDlgBase::DoDataExchange(dx);
  DDX_Text(dx, kInformationEdit, m_information);
  // Keeps the entry within the setting's buffer, leaving one byte for the terminator.
  DDV_MaxChars(dx, m_information, static_cast<int>(frame::kSettingTextSize - 1));
}

BOOL CCornerFoldPrefsDlg::OnInitDialog() {
  frame::CPrefsDlgBase::OnInitDialog();
  // Selects the whole title so that typing replaces it.
  SendDlgItemMessage(kInformationEdit, EM_SETSEL, 0, -1);
  return TRUE;
}

void CCornerFoldPrefsDlg::StoreFeatureFields() {
  frame::CopySettingText(m_information, gCornerFoldSettings.information);
}

Bool16 RunPrefsDialog(void*) { return frame::RunPrefsDialogOf<CCornerFoldPrefsDlg>(); }

}  // namespace ombra::foldnook
