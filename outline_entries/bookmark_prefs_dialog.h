// tabsmith32's Preferences dialog CBookmarkPrefsDlg (template 1543): the
// scan (radios 1009 "&Start of line", 1010 "&End of line"), the page offset
// (edit 1011, -10000 to 10000), the toolbar button (check box 1012) and
// "&More...", which opens Bookmark Properties for the destination type and
// magnification. OK stores them all and writes the section; Cancel stores
// nothing, not even what "More..." returned.
#pragma once

#include "frame/host/host_api.h"
#include "frame/ui/prefs_dialog.h"

namespace ombra::tabsmith {

class CBookmarkPrefsDlg : public frame::CPrefsDlgBase {
 public:
  explicit CBookmarkPrefsDlg(CWnd* parent = nullptr);
  ~CBookmarkPrefsDlg() override;

  int m_location = 1;  // radio group 1009: 0 start of line, 1 end of line
  int m_offset = 0;    // edit 1011
  int m_fitType = 0;   // from "More..."
  int m_destType = 0;  // from "More..."

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void StoreFeatureFields() override;

  void OnMore();

  DECLARE_MESSAGE_MAP()
};

// Runs CBookmarkPrefsDlg modally inside the focus bracket; answers true.
Bool16 RunPrefsDialog(void* clientData);

}  // namespace ombra::tabsmith
