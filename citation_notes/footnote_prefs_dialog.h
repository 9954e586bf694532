// citelet32's Preferences dialog CFootnotePrefsDlg (template 1543).
//
// For now it holds what every Preferences class shares: the "Show button
// in toolbar" check box and the OK pattern (the toolbar update when
// `button` changed, then the record written with the plug-in's writer).
// The footnote type, example and hint come with the citation command.
#pragma once

#include "frame/host/host_api.h"
#include "frame/ui/prefs_dialog.h"

namespace ombra::citelet {

class CFootnotePrefsDlg : public frame::CPrefsDlgBase {
 public:
  explicit CFootnotePrefsDlg(CWnd* parent = nullptr);
  ~CFootnotePrefsDlg() override;
};

// Runs CFootnotePrefsDlg modally inside the focus bracket; answers true.
Bool16 RunPrefsDialog(void* clientData);

}  // namespace ombra::citelet
