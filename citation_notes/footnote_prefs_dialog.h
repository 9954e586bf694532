// citelet32's Preferences dialog CFootnotePrefsDlg (template 1543): the
// "Show button in toolbar" check box, the footnote type (combo 1001) and,
// updated as soon as another type is picked, the front document's citation
// in that type (static 1005) and the type's hint (static 1004). OK stores
// the type in `choice` and writes the settings; Cancel stores nothing.
#pragma once

#include <string>

#include "frame/host/host_api.h"
#include "frame/ui/prefs_dialog.h"

namespace ombra::citelet {

class CFootnotePrefsDlg : public frame::CPrefsDlgBase {
 public:
  explicit CFootnotePrefsDlg(CWnd* parent = nullptr);
  ~CFootnotePrefsDlg() override;

  int m_type = 0;         // combo 1001's selected index, -1 for none
  std::string m_example;  // static 1005
  std::string m_hint;     // static 1004

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void StoreFeatureFields() override;

  // CBN_SELCHANGE of 1001: hint and example follow the picked type.
  void OnTypeChanged();

  DECLARE_MESSAGE_MAP()

 private:
  void DescribeType();
};

// Runs CFootnotePrefsDlg modally inside the focus bracket; answers true.
Bool16 RunPrefsDialog(void* clientData);

}  // namespace ombra::citelet
