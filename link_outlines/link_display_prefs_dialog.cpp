/*
 * Wirelamp's Preferences dialog, built on the shared colour dialog. The constructor seeds the
 * colour and width from gLinkDisplaySettings. Validation checks the width after the data exchange.
 * Storing copies the width and colour into the global record, and OnOK redraws the front view once
 * the base OnOK has ended the dialog with OK.
 */
#include "link_outlines/link_display_prefs_dialog.h"

#include "frame/annot/color_choice.h"
#include "link_outlines/link_display.h"
#include "link_outlines/link_display_settings.h"

namespace ombra::wirelamp {

namespace {

constexpr int kMinPenWidth = 1;
constexpr int kMaxPenWidth = 99;
// The product's own wording, one carriage return between the sentences.
constexpr const char kWidthRefused[] =
    "Sorry, the border width must be greater than 0 and less than 100.\rPlease try again.";
constexpr const char kWidthRefusedCaption[] = "Border Width Error";

}  // namespace

CLinkDisplayPrefsDlg::CLinkDisplayPrefsDlg(CWnd* parent)
    : frame::CColorPrefsDlg(parent, gLinkDisplaySettings.choice, gLinkDisplaySettings.red,
                            gLinkDisplaySettings.green, gLinkDisplaySettings.blue),
      m_penWidth(gLinkDisplaySettings.penwidth) {}

CLinkDisplayPrefsDlg::~CLinkDisplayPrefsDlg() = default;

void CLinkDisplayPrefsDlg::DoDataExchange(CDataExchange* dx) {
  frame::CColorPrefsDlg::DoDataExchange(dx);
  DDX_Text(dx, kPenWidthEditId, m_penWidth);
}

bool CLinkDisplayPrefsDlg::ValidateFeatureFields() {
  // A false answer means the class library already refused the text and shown its own message.
  if (!UpdateData(TRUE)) return false;
  if (m_penWidth >= kMinPenWidth && m_penWidth <= kMaxPenWidth) return true;
  MessageBox(GetSafeHwnd(), kWidthRefused, kWidthRefusedCaption, MB_ICONEXCLAMATION | MB_OK);
  if (CWnd* edit = GetDlgItem(kPenWidthEditId)) {
    edit->SetFocus();
    // Selects the whole text (0 to -1) so a new width can be typed over it at once.
    edit->SendMessage(EM_SETSEL, 0, -1);
  }
  return false;
}

void CLinkDisplayPrefsDlg::StoreFeatureFields() {
  LinkDisplaySettings& settings = gLinkDisplaySettings;
  settings.penwidth = m_penWidth;
  settings.choice = m_colorChoice;
  // The choice and the custom colour's 8-bit channels go to ApplyColorChoice, which writes the
  // three stored components.
  frame::ApplyColorChoice(m_colorChoice, GetRValue(m_color), GetGValue(m_color),
                          GetBValue(m_color), settings.red, settings.green, settings.blue);
}

void CLinkDisplayPrefsDlg::OnOK() {
  frame::CColorPrefsDlg::OnOK();
  INT_PTR result = 0;
  // A refused field leaves no end requested, so nothing is redrawn then.
  if (!EndRequested(&result) || result != IDOK) return;
  if (gLinkDisplaySettings.state != 0) RedrawFrontPageView();
}

Bool16 RunPrefsDialog(void*) { return frame::RunPrefsDialogOf<CLinkDisplayPrefsDlg>(); }

}  // namespace ombra::wirelamp
