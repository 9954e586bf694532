// scribbet32's Preferences dialog CInkPrefsDlg (template 1543): the common
// "Show button in toolbar" check box (1013), the ink colour (list 1001 in
// the common colour-choice order; "Custom..." opens the colour dialog
// seeded with the current colour, see frame/annot/color_prefs_dialog.h),
// the title of new marks (edit 1004, at most 255 characters, its text
// selected on opening) and the pen width (edit 1000, 1 to 100 pixels).
//
// OK refuses a width that is no integer (the class library's message) or
// lies outside 1 to 100 ("Data Entry Error"; the focus goes back to the
// width with its whole text selected) and stores nothing then; otherwise
// it stores the choice, title, width and colour components and the button,
// updates the toolbar when the button changed and writes the section.
#pragma once

#include <string>

#include "frame/annot/color_prefs_dialog.h"
#include "frame/host/host_api.h"

namespace ombra::scribbet {

// The message of a pen width outside 1 to 100.
inline constexpr const char kPenWidthMessage[] = "Pen width must be between 1 and 100 pixels.";
inline constexpr const char kPenWidthCaption[] = "Data Entry Error";

class CInkPrefsDlg : public frame::CColorPrefsDlg {
 public:
  explicit CInkPrefsDlg(CWnd* parent = nullptr);
  ~CInkPrefsDlg() override;

  std::string m_information;  // edit 1004
  int m_penWidth = 0;         // edit 1000

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  bool ValidateFeatureFields() override;
  void StoreFeatureFields() override;
};

// Runs CInkPrefsDlg modally inside the focus bracket; answers true.
Bool16 RunPrefsDialog(void* clientData);

}  // namespace ombra::scribbet
