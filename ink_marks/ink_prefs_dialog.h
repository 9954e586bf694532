// scribbet32's Preferences dialog CInkPrefsDlg (template 1543): the common
// "Show button in toolbar" check box (1013), the title of new marks
// (edit 1004), the pen width (edit 1000, 1 to 100 pixels) and the ink
// colour (combo 1001 in the common colour-choice order; "Custom..." opens
// the colour dialog seeded with the current colour).
#pragma once

#include <string>

#include "frame/host/host_api.h"
#include "frame/ui/prefs_dialog.h"

namespace ombra::scribbet {

// The message of a pen width outside 1 to 100 (caption "Data Entry Error").
inline constexpr const char kPenWidthMessage[] = "Pen width must be between 1 and 100 pixels.";
inline constexpr const char kPenWidthCaption[] = "Data Entry Error";

// The colour the dialog offers the colour dialog for the ink components:
// each channel is component / 256, clamped to 0..255, so 1.0 gives 255 and
// a custom channel c stored as c x 256 gives c back.
COLORREF SeedColorOf(Int32 red, Int32 green, Int32 blue);

class CInkPrefsDlg : public frame::CPrefsDlgBase {
 public:
  explicit CInkPrefsDlg(CWnd* parent = nullptr);
  ~CInkPrefsDlg() override;

  int m_colorChoice = 0;
  std::string m_information;
  int m_penWidth = 0;
  COLORREF m_color = 0;  // the custom colour offered to and taken from the colour dialog

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  bool ValidateFeatureFields() override;
  void StoreFeatureFields() override;

  void OnColorChange();

  DECLARE_MESSAGE_MAP()
};

// Runs CInkPrefsDlg modally inside the focus bracket; answers true.
Bool16 RunPrefsDialog(void* clientData);

}  // namespace ombra::scribbet
