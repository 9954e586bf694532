// The Preferences dialogs that offer the common colour choice (scribbet32's
// ink colour, wirelamp32's outline colour): the drop-down list 1001 in
// ColorChoice order, bound by index to m_colorChoice, and the custom colour
// m_color that "Custom..." offers to and takes from the colour dialog.
//
// Picking "Custom..." in the list (CBN_SELCHANGE of 1001) reads the
// controls into the members, turns m_color into its nearest colour on the
// dialog's device context and opens the colour dialog seeded with it (no
// parent, flags 0); OK there makes its colour m_color, Cancel keeps the
// nearest colour. A feature class stores the choice with ApplyColorChoice
// and the channels of m_color in its StoreFeatureFields.
#pragma once

#include "frame/host/host_api.h"
#include "frame/ui/prefs_dialog.h"

namespace ombra::frame {

inline constexpr int kColorListId = 1001;

// The seed colour of stored components: each channel is its Fixed
// component / 256, at most 255 (65536 and 0xFF00 both give 255, a custom
// channel stored as c x 256 gives c back); negative components give 0.
COLORREF ColorFromComponents(Int32 red, Int32 green, Int32 blue);

class CColorPrefsDlg : public CPrefsDlgBase {
 public:
  // `choice` preselects the list (a choice outside 0..8 preselects
  // "Custom..."); the components seed m_color.
  CColorPrefsDlg(CWnd* parent, Int32 choice, Int32 red, Int32 green, Int32 blue);
  ~CColorPrefsDlg() override;

  int m_colorChoice = 0;  // list 1001, by index
  COLORREF m_color = 0;   // the custom colour

 protected:
  // The base's exchange, then the list 1001 by index.
  void DoDataExchange(CDataExchange* dx) override;
  void OnColorChange();

  DECLARE_MESSAGE_MAP()
};

}  // namespace ombra::frame
