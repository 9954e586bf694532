#include "ink_marks/ink_prefs_dialog.h"

#include "frame/annot/color_choice.h"
#include "frame/settings/setting_values.h"
#include "ink_marks/ink_pen.h"
#include "ink_marks/ink_settings.h"
#include "platform/message_box.h"

namespace ombra::scribbet {

namespace {

constexpr int kPenWidthEdit = 1000;
constexpr int kColorCombo = 1001;
constexpr int kInformationEdit = 1004;
constexpr int kMinPenWidth = 1;

}  // namespace

COLORREF SeedColorOf(Int32 red, Int32 green, Int32 blue) {
  return RGB(ColorChannel(red), ColorChannel(green), ColorChannel(blue));
}

BEGIN_MESSAGE_MAP(CInkPrefsDlg, frame::CPrefsDlgBase)
  ON_CBN_SELCHANGE(kColorCombo, &CInkPrefsDlg::OnColorChange)
END_MESSAGE_MAP()

CInkPrefsDlg::CInkPrefsDlg(CWnd* parent)
    : frame::CPrefsDlgBase(parent),
      m_colorChoice(gInkSettings.choice),
      m_information(gInkSettings.information),
      m_penWidth(gInkSettings.penwidth),
      m_color(SeedColorOf(gInkSettings.red, gInkSettings.green, gInkSettings.blue)) {}

CInkPrefsDlg::~CInkPrefsDlg() = default;

void CInkPrefsDlg::DoDataExchange(CDataExchange* dx) {
  frame::CPrefsDlgBase::DoDataExchange(dx);
  DDX_CBIndex(dx, kColorCombo, m_colorChoice);
  DDX_Text(dx, kInformationEdit, m_information);
  DDV_MaxChars(dx, m_information, static_cast<int>(frame::kSettingTextSize - 1));
  DDX_Text(dx, kPenWidthEdit, m_penWidth);
}

BOOL CInkPrefsDlg::OnInitDialog() {
  frame::CPrefsDlgBase::OnInitDialog();
  SendDlgItemMessage(kInformationEdit, EM_SETSEL, 0, -1);
  return TRUE;
}

bool CInkPrefsDlg::ValidateFeatureFields() {
  if (!UpdateData(TRUE)) return false;
  if (m_penWidth >= kMinPenWidth && m_penWidth <= kMaxPenWidth) return true;
  ::MessageBox(GetSafeHwnd(), kPenWidthMessage, kPenWidthCaption, MB_OK | MB_ICONEXCLAMATION);
  GotoDlgCtrl(GetDlgItem(kPenWidthEdit));
  return false;
}

void CInkPrefsDlg::StoreFeatureFields() {
  gInkSettings.choice = m_colorChoice;
  frame::CopySettingText(m_information, gInkSettings.information);
  gInkSettings.penwidth = m_penWidth;
  frame::ApplyColorChoice(m_colorChoice, GetRValue(m_color), GetGValue(m_color),
                          GetBValue(m_color), gInkSettings.red, gInkSettings.green,
                          gInkSettings.blue);
}

void CInkPrefsDlg::OnColorChange() {
  if (!UpdateData(TRUE)) return;
  if (m_colorChoice != frame::kCustomColorChoice) return;
  if (CDC* dc = GetDC()) {
    m_color = dc->GetNearestColor(m_color);
    ReleaseDC(dc);
  }
  CColorDialog colors(m_color, 0, nullptr);
  if (colors.DoModal() == IDOK) m_color = colors.GetColor();
}

Bool16 RunPrefsDialog(void*) { return frame::RunPrefsDialogOf<CInkPrefsDlg>(); }

}  // namespace ombra::scribbet
