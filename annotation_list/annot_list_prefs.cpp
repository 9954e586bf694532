/*
 * Backs the Preferences dialog with the shared `choice` setting. The constructor splits the stored
 * number into the three "Modify Dates When:" check boxes, DoDataExchange moves them to and from
 * controls 1004 to 1006, and StoreFeatureFields packs them back into the setting.
 */
#include "annotation_list/annot_list_prefs.h"

#include "annotation_list/annot_list_settings.h"
#include "annotation_list/modify_date_choice.h"

namespace ombra::glintlist {

CAnnotListPrefsDlg::CAnnotListPrefsDlg(CWnd* parent, Int32* choiceSetting)
    : CPrefsDlgBase(parent), choice_(choiceSetting) {
  // Without a setting pointer the boxes start from the decoding of 0.
  const ModifyDateChoice boxes = DecodeModifyDateChoice(choice_ != nullptr ? *choice_ : 0);
  m_modifyPosition = boxes.position;
  m_modifyContent = boxes.content;
  m_modifySizeOrColor = boxes.sizeOrColor;
}

CAnnotListPrefsDlg::~CAnnotListPrefsDlg() = default;

void CAnnotListPrefsDlg::DoDataExchange(CDataExchange* dx) {
  CPrefsDlgBase::DoDataExchange(dx);
  DDX_Check(dx, 1004, m_modifyPosition);
  DDX_Check(dx, 1005, m_modifyContent);
  DDX_Check(dx, 1006, m_modifySizeOrColor);
}

void CAnnotListPrefsDlg::StoreFeatureFields() {
  // Without a setting pointer the boxes are dropped and nothing is stored.
  if (choice_ == nullptr) return;
  *choice_ = EncodeModifyDateChoice({m_modifyPosition, m_modifyContent, m_modifySizeOrColor});
}

Bool16 RunPrefsDialog(void*) {
  return frame::RunPrefsDialogOf<CAnnotListPrefsDlg>(&gAnnotListSettings.choice);
}

}  // namespace ombra::glintlist
