#include "frame/annot/color_prefs_dialog.h"

#include <algorithm>

#include "frame/annot/color_choice.h"
#include "platform/color_dialog.h"

namespace ombra::frame {

namespace {

BYTE ChannelOf(Int32 component) { return static_cast<BYTE>(std::clamp(component / 256, 0, 255)); }

}  // namespace

COLORREF ColorFromComponents(Int32 red, Int32 green, Int32 blue) {
  return RGB(ChannelOf(red), ChannelOf(green), ChannelOf(blue));
}

BEGIN_MESSAGE_MAP(CColorPrefsDlg, CPrefsDlgBase)
  ON_CBN_SELCHANGE(kColorListId, &CColorPrefsDlg::OnColorChange)
END_MESSAGE_MAP()

// A stored choice the list does not hold (a hand-edited file) opens as
// "Custom...": the stored components are what is drawn, and OK keeps them
// instead of storing the red of an unknown index.
CColorPrefsDlg::CColorPrefsDlg(CWnd* parent, Int32 choice, Int32 red, Int32 green, Int32 blue)
    : CPrefsDlgBase(parent),
      m_colorChoice(choice >= 0 && choice < kColorChoiceCount ? choice : kCustomColorChoice),
      m_color(ColorFromComponents(red, green, blue)) {}

CColorPrefsDlg::~CColorPrefsDlg() = default;

void CColorPrefsDlg::DoDataExchange(CDataExchange* dx) {
  CPrefsDlgBase::DoDataExchange(dx);
  DDX_CBIndex(dx, kColorListId, m_colorChoice);
}

void CColorPrefsDlg::OnColorChange() {
  UpdateData(TRUE);
  if (m_colorChoice != kCustomColorChoice) return;
  CDC* dc = GetDC();
  if (dc != nullptr) {
    m_color = dc->GetNearestColor(m_color);
    ReleaseDC(dc);
  }
  CColorDialog colors(m_color, 0, nullptr);
  if (colors.DoModal() == IDOK) m_color = colors.GetColor();
}

}  // namespace ombra::frame
