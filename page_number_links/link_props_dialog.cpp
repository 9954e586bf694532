/*
 * Backs the Link Properties dialog. The constructor checks each stored setting, repairing
 * out-of-range values in gPageLinkSettings itself, and copies them into the members that
 * DoDataExchange ties to the combos and description texts. The change handlers pull the controls
 * into the members and then refresh a description, switch the appearance combos on or off, or ask
 * for a custom colour.
 */
#include "page_number_links/link_props_dialog.h"

#include "frame/ui/placement.h"
#include "page_number_links/link_color_choice.h"
#include "page_number_links/page_link_settings.h"
#include "page_number_links/scan/string_alert.h"

namespace ombra::threadly {

namespace {

// A stored value inside [low, high] stands; any other is replaced in the
// settings record by `repair`. Answers the value kept.
Int32 Repaired(Int32& setting, Int32 low, Int32 high, Int32 repair) {
  // Example: a stored fitType of 9 is outside 0 to 6, so it becomes 3 both in the settings and in
  // the dialog.
  if (setting < low || setting > high) setting = repair;
  return setting;
}

// The first string of the descriptions: 1 to 7 for the magnifications, 8
// and 9 for the destination types.
constexpr int kFitDescriptionBase = 1;
constexpr int kDestDescriptionBase = 8;

}  // namespace

BEGIN_MESSAGE_MAP(CLinkPropsDlg, CDialog)
  ON_CBN_SELCHANGE(313, &CLinkPropsDlg::OnMagnificationChange)
  ON_CBN_SELCHANGE(1012, &CLinkPropsDlg::OnTypeChange)
  ON_CBN_SELCHANGE(324, &CLinkPropsDlg::OnColorChange)
  ON_CBN_SELCHANGE(1016, &CLinkPropsDlg::OnRectTypeChange)
END_MESSAGE_MAP()

CLinkPropsDlg::CLinkPropsDlg(CWnd* parent) : CDialog(kLinkPropsDialogId, parent) {
  PageLinkSettings& s = gPageLinkSettings;
  m_destType = Repaired(s.destType, 0, 1, 0);
  m_fitType = Repaired(s.fitType, 0, 6, 3);
  m_color = Repaired(s.color, 0, 8, 0);
  m_style = Repaired(s.style, 0, 1, 0);
  // A stored 0 selects no width; a width outside 0..3 becomes 0 in the
  // settings while the list shows "Thin".
  const bool widthKnown = s.width >= 0 && s.width <= 3;
  // Stored widths 1 to 3 map to list indexes 0 to 2.
  m_width = widthKnown ? s.width - 1 : 0;
  if (!widthKnown) s.width = 0;
  // The list runs opposite to the stored flag: visible 1 becomes index 0, and EnableAppearance
  // treats index 0 as visible.
  m_rectType = 1 - Repaired(s.visible, 0, 1, 0);
  m_highlight = Repaired(s.highlight, 0, 3, 0);
  // Each description is a module string at the base plus the index: destination type 1 reads
  // string 9, and magnification 6 reads string 7.
  m_destDescription = scan::ModuleString(m_destType + kDestDescriptionBase);
  m_fitDescription = scan::ModuleString(m_fitType + kFitDescriptionBase);
  m_customColor = StoredCustomColor(s);
}

CLinkPropsDlg::~CLinkPropsDlg() = default;

void CLinkPropsDlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_CBIndex(dx, 1012, m_destType);
  DDX_CBIndex(dx, 324, m_color);
  DDX_Text(dx, 329, m_destDescription);
  DDX_CBIndex(dx, 313, m_fitType);
  DDX_Text(dx, 401, m_fitDescription);
  DDX_CBIndex(dx, 325, m_style);
  DDX_CBIndex(dx, 323, m_width);
  DDX_CBIndex(dx, 1016, m_rectType);
  DDX_CBIndex(dx, 1018, m_highlight);
}

BOOL CLinkPropsDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  frame::CenterWindowHorizontally(GetSafeHwnd());
  EnableAppearance();
  return TRUE;
}

void CLinkPropsDlg::EnableAppearance() {
  // Only index 0 of the rectangle-type list enables the colour, style and width combos; a control
  // that is not found is passed over.
  const BOOL visible = m_rectType == 0 ? TRUE : FALSE;
  for (int id : {324, 325, 323}) {
    if (CWnd* combo = GetDlgItem(id)) combo->EnableWindow(visible);
  }
}

void CLinkPropsDlg::OnMagnificationChange() {
  // The controls are read first, so m_fitType holds the new choice before its description is
  // looked up.
  UpdateData(TRUE);
  m_fitDescription = scan::ModuleString(m_fitType + kFitDescriptionBase);
  SetDlgItemText(401, m_fitDescription.c_str());
}

void CLinkPropsDlg::OnTypeChange() {
  UpdateData(TRUE);
  m_destDescription = scan::ModuleString(m_destType + kDestDescriptionBase);
  SetDlgItemText(329, m_destDescription.c_str());
}

void CLinkPropsDlg::OnRectTypeChange() {
  UpdateData(TRUE);
  EnableAppearance();
}

void CLinkPropsDlg::OnColorChange() {
  UpdateData(TRUE);
  if (m_color != kCustomLinkColor) return;
  // The stored colour is snapped to the nearest colour the device offers before it seeds the
  // colour dialog; on cancel m_customColor keeps that snapped value.
  if (CDC* dc = GetDC()) {
    m_customColor = dc->GetNearestColor(m_customColor);
    ReleaseDC(dc);
  }
  CColorDialog colors(m_customColor, 0, nullptr);
  if (colors.DoModal() == IDOK) m_customColor = colors.GetColor();
}

}  // namespace ombra::threadly
