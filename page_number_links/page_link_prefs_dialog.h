// threadly32's Preferences dialog CPageLinkPrefsDlg (template 1543): the
// scan (radios 1009 "&Start of line", 1010 "&End of line", 1011 "&All
// Numbers"), the page offset (edit 1012, any whole number), the toolbar
// button (check box 1013) and "&More...", which opens Link Properties for
// the appearance and destination. OK stores them all and writes the
// section; Cancel stores nothing, not even what "More..." returned.
//
// A stored `start` outside 0..2 leaves no radio selected; OK then stores
// -1, which runs the all-numbers scan.
#pragma once

#include "frame/host/host_api.h"
#include "frame/ui/prefs_dialog.h"

namespace ombra::threadly {

class CPageLinkPrefsDlg : public frame::CPrefsDlgBase {
 public:
  explicit CPageLinkPrefsDlg(CWnd* parent = nullptr);
  ~CPageLinkPrefsDlg() override;

  int m_location = 1;  // radio group 1009: the `start` setting
  int m_offset = 0;    // edit 1012
  // Changed only through "More...".
  int m_destType = 0;
  int m_fitType = 0;
  int m_color = 0;
  int m_style = 0;
  int m_width = 0;
  int m_visible = 0;
  int m_highlight = 0;
  UInt32 m_customColor = 0;  // 24-bit RGB, red in the low byte

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void StoreFeatureFields() override;

  void OnMore();

  DECLARE_MESSAGE_MAP()
};

// Runs CPageLinkPrefsDlg modally inside the focus bracket; answers true.
Bool16 RunPrefsDialog(void* clientData);

}  // namespace ombra::threadly
