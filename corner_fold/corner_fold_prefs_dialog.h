// foldnook32's Preferences dialog CCornerFoldPrefsDlg (template 1543): the
// common "Show button in toolbar" check box (1006) and the title of new
// marks (edit 1004). There is no validation.
#pragma once

#include <string>

#include "frame/host/host_api.h"
#include "frame/ui/prefs_dialog.h"

namespace ombra::foldnook {

class CCornerFoldPrefsDlg : public frame::CPrefsDlgBase {
 public:
  explicit CCornerFoldPrefsDlg(CWnd* parent = nullptr);
  ~CCornerFoldPrefsDlg() override;

  std::string m_information;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void StoreFeatureFields() override;
};

// Runs CCornerFoldPrefsDlg modally inside the focus bracket; answers true.
Bool16 RunPrefsDialog(void* clientData);

}  // namespace ombra::foldnook
