/*
 * Copies the global settings into its members at construction. It exchanges only the scan radio
 * and the offset edit with controls, and takes all appearance and destination members from Link
 * Properties when "More..." ends with OK. StoreFeatureFields, run on OK, writes every member back
 * into gPageLinkSettings and turns the colour choice into components.
 */
#include "page_number_links/page_link_prefs_dialog.h"

#include "page_number_links/link_color_choice.h"
#include "page_number_links/link_props_dialog.h"
#include "page_number_links/page_link_settings.h"

namespace ombra::threadly {

// Button 1008 is "&More...".
BEGIN_MESSAGE_MAP(CPageLinkPrefsDlg, frame::CPrefsDlgBase)
  ON_BN_CLICKED(1008, &CPageLinkPrefsDlg::OnMore)
END_MESSAGE_MAP()

CPageLinkPrefsDlg::CPageLinkPrefsDlg(CWnd* parent) : frame::CPrefsDlgBase(parent) {
  const PageLinkSettings& s = gPageLinkSettings;
  m_location = s.start;
  m_offset = s.offset;
  m_destType = s.destType;
  m_fitType = s.fitType;
  m_color = s.color;
  m_style = s.style;
  m_width = s.width;
  m_visible = s.visible;
  m_highlight = s.highlight;
  m_customColor = StoredCustomColor(s);
}

CPageLinkPrefsDlg::~CPageLinkPrefsDlg() = default;

void CPageLinkPrefsDlg::DoDataExchange(CDataExchange* dx) {
  frame::CPrefsDlgBase::DoDataExchange(dx);
  DDX_Radio(dx, 1009, m_location);
  DDX_Text(dx, 1012, m_offset);
}

void CPageLinkPrefsDlg::OnMore() {
  CLinkPropsDlg props(nullptr);
  // Cancel or "&Previous" in Link Properties leaves every member as it was.
  if (props.DoModal() != IDOK) return;
  m_fitType = props.m_fitType;
  m_destType = props.m_destType;
  m_color = props.m_color;
  // Link Properties counts width from 0, with -1 for none; adding 1 gives the settings' form.
  // Example: "Thick" 2 becomes 3, and none (-1) becomes 0, which the link writer then treats as 1.
  m_width = props.m_width + 1;
  m_style = props.m_style;
  // Rectangle type 0 (visible) becomes visible 1; type 1 becomes 0.
  m_visible = props.m_rectType == 0 ? 1 : 0;
  m_highlight = props.m_highlight;
  m_customColor = props.m_customColor;
}

void CPageLinkPrefsDlg::StoreFeatureFields() {
  PageLinkSettings& s = gPageLinkSettings;
  s.start = m_location;
  s.offset = m_offset;
  s.destType = m_destType;
  s.fitType = m_fitType;
  s.visible = m_visible;
  s.highlight = m_highlight;
  s.color = m_color;
  s.width = m_width;
  s.style = m_style;
  // The packed colour is split with red in the low byte, green in the next and blue in the third.
  // Example: 0x00FF00 gives red 0, green 255, blue 0.
  ApplyLinkColorChoice(s, m_color, static_cast<std::uint8_t>(m_customColor & 0xFF),
                       static_cast<std::uint8_t>((m_customColor >> 8) & 0xFF),
                       static_cast<std::uint8_t>((m_customColor >> 16) & 0xFF));
}

Bool16 RunPrefsDialog(void*) { return frame::RunPrefsDialogOf<CPageLinkPrefsDlg>(); }

}  // namespace ombra::threadly
