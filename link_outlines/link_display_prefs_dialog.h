// wirelamp32's Preferences dialog CLinkDisplayPrefsDlg (template 1543): the
// toolbar button, the outline's pen width (edit 1000, 1 to 99) and its
// colour (list 1001 in the common colour-choice order, "Custom..." through
// the colour dialog).
//
// OK refuses a width that is no integer (the class library's message) or
// lies outside 1 to 99 ("Border Width Error"; the focus goes back to the
// width with its whole text selected); otherwise it stores the width, the
// choice and its components and the button, updates the toolbar when the
// button changed, writes the whole section (with the current shown flag as
// `state`) and, while the outlines are on, redraws the front page view.
// Cancel changes nothing.
//
// The custom colour starts from the stored components, so that an OK that
// changes only the width keeps a stored custom colour as it was.
#pragma once

#include "frame/annot/color_prefs_dialog.h"
#include "frame/host/host_api.h"

namespace ombra::wirelamp {

inline constexpr int kPenWidthEditId = 1000;

class CLinkDisplayPrefsDlg : public frame::CColorPrefsDlg {
 public:
  explicit CLinkDisplayPrefsDlg(CWnd* parent = nullptr);
  ~CLinkDisplayPrefsDlg() override;

  int m_penWidth = 0;  // edit 1000

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;
  bool ValidateFeatureFields() override;
  void StoreFeatureFields() override;
};

// Runs CLinkDisplayPrefsDlg modally inside the focus bracket; answers true.
Bool16 RunPrefsDialog(void* clientData);

}  // namespace ombra::wirelamp
