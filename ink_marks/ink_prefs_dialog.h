// scribbet32's Preferences dialog CInkPrefsDlg (template 1543).
//
// For now it holds what every Preferences class shares: the "Show button
// in toolbar" check box and the OK pattern (the toolbar update when
// `button` changed, then the record written with the plug-in's writer).
// The pen width, colour and title fields come with the ink capture.
#pragma once

#include "frame/host/host_api.h"
#include "frame/ui/prefs_dialog.h"

namespace ombra::scribbet {

class CInkPrefsDlg : public frame::CPrefsDlgBase {
 public:
  explicit CInkPrefsDlg(CWnd* parent = nullptr);
  ~CInkPrefsDlg() override;
};

// Runs CInkPrefsDlg modally inside the focus bracket; answers true.
Bool16 RunPrefsDialog(void* clientData);

}  // namespace ombra::scribbet
