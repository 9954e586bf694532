/*
 * Shows a colour dialog as three edit fields for red, green and blue. The dialog template is
 * registered in the platform's own module when first needed. OnInitDialog splits the starting
 * colour into the fields, data exchange checks that each value lies in 0 to 255, and OnOK joins
 * them into m_cc.rgbResult.
 */
#include "platform/color_dialog.h"

#include <cstring>

#include "internal.h"
#include "platform/data_exchange.h"
#include "platform/resources.h"

namespace platform::internal {

namespace {

// The system's template of the colour dialog, registered for the platform's
// own module on first use.
constexpr unsigned kColorDialogTemplate = 10;
constexpr char kColorDialogScript[] = R"(10 DIALOG 30, 30, 150, 92
STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU
CAPTION "Color"
FONT 8, "MS Sans Serif"
BEGIN
    LTEXT           "&Red:", -1, 10, 10, 40, 10
    EDITTEXT        706, 55, 8, 30, 12
    LTEXT           "&Green:", -1, 10, 26, 40, 10
    EDITTEXT        707, 55, 24, 30, 12
    LTEXT           "Bl&ue:", -1, 10, 42, 40, 10
    EDITTEXT        708, 55, 40, 30, 12
    DEFPUSHBUTTON   "OK", 1, 10, 68, 60, 14
    PUSHBUTTON      "Cancel", 2, 80, 68, 60, 14
END
)";

HINSTANCE ColorDialogModule() {
  const HINSTANCE self = platform::ThisModule();
  // The template is registered only when the module does not hold it yet; later dialogs reuse the
  // registration.
  if (!platform::HasDialogTemplate(self, MAKEINTRESOURCE(kColorDialogTemplate))) {
    // (Static: the platform reads the bundle when the template is first
    // asked for.)
    static const ResourceFile file{"color_dialog.rc",
                                   reinterpret_cast<const unsigned char*>(kColorDialogScript),
                                   sizeof kColorDialogScript - 1};
    platform::RegisterModuleResources(self, ResourceBundle{&file, 1});
  }
  return self;
}

}  // namespace

}  // namespace platform::internal

CColorDialog::CColorDialog(COLORREF initial, DWORD flags, CWnd* parent)
    : CDialog(MAKEINTRESOURCE(platform::internal::kColorDialogTemplate), parent,
              platform::internal::ColorDialogModule()) {
  m_cc.lStructSize = sizeof m_cc;
  m_cc.hwndOwner = parent != nullptr ? parent->GetSafeHwnd() : nullptr;
  // Only the low three bytes (red, green, blue) of the starting colour are kept.
  m_cc.rgbResult = initial & 0x00FFFFFFu;
  m_cc.Flags = flags;
}

BOOL CColorDialog::OnInitDialog() {
  red_ = GetRValue(m_cc.rgbResult);
  green_ = GetGValue(m_cc.rgbResult);
  blue_ = GetBValue(m_cc.rgbResult);
  // The members are filled before CDialog::OnInitDialog so that its data exchange shows them in
  // the fields.
  return CDialog::OnInitDialog();
}

void CColorDialog::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Text(dx, COLOR_RED, red_);
  DDV_MinMaxInt(dx, red_, 0, 255);
  DDX_Text(dx, COLOR_GREEN, green_);
  DDV_MinMaxInt(dx, green_, 0, 255);
  DDX_Text(dx, COLOR_BLUE, blue_);
  DDV_MinMaxInt(dx, blue_, 0, 255);
}

void CColorDialog::OnOK() {
  // A refused value keeps the dialog open with m_cc.rgbResult unchanged.
  if (!UpdateData(TRUE)) return;
  m_cc.rgbResult = RGB(static_cast<BYTE>(red_), static_cast<BYTE>(green_), static_cast<BYTE>(blue_));
  EndDialog(IDOK);
}
