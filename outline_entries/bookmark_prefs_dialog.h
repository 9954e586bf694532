// tabsmith32's Preferences dialog CBookmarkPrefsDlg (template 1543).
//
// For now it holds what every Preferences class shares: the "Show button
// in toolbar" check box and the OK pattern (the toolbar update when
// `button` changed, then the record written with the plug-in's writer).
// The scan, offset and "More..." fields come with the outline command.
#pragma once

#include "frame/host/host_api.h"
#include "frame/ui/prefs_dialog.h"

namespace ombra::tabsmith {

class CBookmarkPrefsDlg : public frame::CPrefsDlgBase {
 public:
  explicit CBookmarkPrefsDlg(CWnd* parent = nullptr);
  ~CBookmarkPrefsDlg() override;
};

// Runs CBookmarkPrefsDlg modally inside the focus bracket; answers true.
Bool16 RunPrefsDialog(void* clientData);

}  // namespace ombra::tabsmith
