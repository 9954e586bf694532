// foldnook32's Preferences dialog CCornerFoldPrefsDlg (template 1543).
//
// For now it holds what every Preferences class shares: the "Show button
// in toolbar" check box and the OK pattern (the toolbar update when
// `button` changed, then the record written with the plug-in's writer).
// The title field comes with the corner fold tool.
#pragma once

#include "frame/host/host_api.h"
#include "frame/ui/prefs_dialog.h"

namespace ombra::foldnook {

class CCornerFoldPrefsDlg : public frame::CPrefsDlgBase {
 public:
  explicit CCornerFoldPrefsDlg(CWnd* parent = nullptr);
  ~CCornerFoldPrefsDlg() override;
};

// Runs CCornerFoldPrefsDlg modally inside the focus bracket; answers true.
Bool16 RunPrefsDialog(void* clientData);

}  // namespace ombra::foldnook
