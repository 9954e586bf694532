// glintlist32's Preferences: the common check box 1018 and the "Modify
// Dates When:" boxes 1004, 1005, 1006 decoded from and encoded into the
// `choice` setting.
#pragma once

#include "frame/host/host_api.h"
#include "frame/ui/prefs_dialog.h"

namespace ombra::glintlist {

class CAnnotListPrefsDlg : public frame::CPrefsDlgBase {
 public:
  CAnnotListPrefsDlg(CWnd* parent, Int32* choiceSetting);
  ~CAnnotListPrefsDlg() override;

  int m_modifyPosition = 0;     // 1004 "Position changes"
  int m_modifyContent = 0;      // 1005 "Content changes"
  int m_modifySizeOrColor = 0;  // 1006 "Size or color changes"

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void StoreFeatureFields() override;

 private:
  Int32* choice_;
};

// Runs the Preferences dialog modally inside the focus bracket; answers
// true.
Bool16 RunPrefsDialog(void* clientData);

}  // namespace ombra::glintlist
