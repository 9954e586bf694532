// threadly32's Preferences dialog CPageLinkPrefsDlg (template 1543).
//
// For now it holds what every Preferences class shares: the "Show button
// in toolbar" check box and the OK pattern (the toolbar update when
// `button` changed, then the record written with the plug-in's writer).
// The scan, offset and "More..." fields come with the link command.
#pragma once

#include "frame/host/host_api.h"
#include "frame/ui/prefs_dialog.h"

namespace ombra::threadly {

class CPageLinkPrefsDlg : public frame::CPrefsDlgBase {
 public:
  explicit CPageLinkPrefsDlg(CWnd* parent = nullptr);
  ~CPageLinkPrefsDlg() override;
};

// Runs CPageLinkPrefsDlg modally inside the focus bracket; answers true.
Bool16 RunPrefsDialog(void* clientData);

}  // namespace ombra::threadly
