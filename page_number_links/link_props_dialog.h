// CLinkPropsDlg, "Link Properties" (template 1542): how new links look and
// where they lead. Opened only by "More..." of the Preferences dialog,
// which takes the members after OK; only the Preferences dialog's OK stores
// them. "&Previous" ends it like Cancel.
//
// The constructor repairs stored values outside their ranges in the
// settings record in memory (they reach the file with the next save), even
// when the dialog is then cancelled.
#pragma once

#include <string>

#include "frame/host/host_api.h"
#include "platform/classlib.h"

namespace ombra::threadly {

inline constexpr int kLinkPropsDialogId = 1542;

class CLinkPropsDlg : public CDialog {
 public:
  explicit CLinkPropsDlg(CWnd* parent = nullptr);
  ~CLinkPropsDlg() override;

  int m_destType = 0;      // combo 1012: 0 "Go to View", 1 "None"
  int m_color = 0;         // combo 324: link colour index 0 to 8
  std::string m_destDescription;  // static 329: string destType + 8
  int m_fitType = 0;       // combo 313: magnification 0 to 6
  std::string m_fitDescription;   // static 401: string fitType + 1
  int m_style = 0;         // combo 325: 0 "Solid", 1 "Dotted"
  int m_width = -1;        // combo 323: `width` - 1 (0 "Thin" .. 2 "Thick"), -1 none
  int m_rectType = 1;      // combo 1016: 0 "Visible Rectangle", 1 "Invisible Rectangle"
  int m_highlight = 0;     // combo 1018: 0 "None" .. 3 "Inset"
  UInt32 m_customColor = 0;  // 24-bit RGB, red in the low byte

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;

  void OnMagnificationChange();
  void OnTypeChange();
  void OnColorChange();
  void OnRectTypeChange();

  DECLARE_MESSAGE_MAP()

 private:
  // Colour, style and width apply to a visible rectangle only.
  void EnableAppearance();
};

}  // namespace ombra::threadly
