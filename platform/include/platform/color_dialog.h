// The class library's colour dialog (CColorDialog).
//
// A modal dialog, caption "Color", template "DLG_COLOR" 10 of the platform
// itself: the colour's red, green and blue channels in the edits 706, 707
// and 708 (0 to 255 each) with OK and Cancel. It opens on the initial
// colour; OK checks each channel (the data exchange's own message for a
// value that is not an integer from 0 to 255, the dialog staying open) and
// makes the chosen colour RGB(red, green, blue). The scripted user answers
// it like any dialog:
//
//     answer set 706 "255"; set 707 "128"; set 708 "0"; press OK
#pragma once

#include "platform/api.h"
#include "platform/dialog.h"
#include "platform/types.h"

// Edits of the colour dialog's channels, as the system's template numbers
// them.
inline constexpr int COLOR_RED = 706;
inline constexpr int COLOR_GREEN = 707;
inline constexpr int COLOR_BLUE = 708;

// What the dialog is asked and answers (the class library keeps it in
// m_cc). Flags are kept as given; none changes what the dialog does.
struct CHOOSECOLOR {
  DWORD lStructSize;
  HWND hwndOwner;
  COLORREF rgbResult;
  COLORREF* lpCustColors;
  DWORD Flags;
};

class PLATFORM_API CColorDialog : public CDialog {
 public:
  explicit CColorDialog(COLORREF initial = 0, DWORD flags = 0, CWnd* parent = nullptr);

  // The colour chosen with OK, else the initial colour.
  COLORREF GetColor() const { return m_cc.rgbResult; }

  CHOOSECOLOR m_cc{};

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;

 private:
  int red_ = 0;
  int green_ = 0;
  int blue_ = 0;
};
