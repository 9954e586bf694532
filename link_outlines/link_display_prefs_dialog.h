// wirelamp32's Preferences dialog CLinkDisplayPrefsDlg (template 1543).
//
// For now it holds what every Preferences class shares: the "Show button
// in toolbar" check box and the OK pattern (the toolbar update when
// `button` changed, then the record written with the plug-in's writer).
// The width and colour fields come with the outline drawing.
#pragma once

#include "frame/host/host_api.h"
#include "frame/ui/prefs_dialog.h"

namespace ombra::wirelamp {

class CLinkDisplayPrefsDlg : public frame::CPrefsDlgBase {
 public:
  explicit CLinkDisplayPrefsDlg(CWnd* parent = nullptr);
  ~CLinkDisplayPrefsDlg() override;
};

// Runs CLinkDisplayPrefsDlg modally inside the focus bracket; answers true.
Bool16 RunPrefsDialog(void* clientData);

}  // namespace ombra::wirelamp
