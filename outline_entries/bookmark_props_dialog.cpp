/*
 * Shows the destination type and magnification, each with a description loaded from the module's
 * strings by index. The constructor repairs the global record before copying from it. Each combo
 * change reads the indices back and replaces the matching description text. The caller takes
 * m_destType and m_fitType after an OK.
 */
#include "outline_entries/bookmark_props_dialog.h"

#include "frame/ui/placement.h"
#include "outline_entries/bookmark_settings.h"
#include "page_number_links/scan/string_alert.h"

namespace ombra::tabsmith {

namespace {

// String ids: magnification index i uses string i + 1 (1 to 7), and destination type t uses t + 8
// (8 or 9), so the two ranges do not overlap.
constexpr int kFitDescriptionBase = 1;
constexpr int kDestDescriptionBase = 8;

}  // namespace

BEGIN_MESSAGE_MAP(CBookmarkPropsDlg, CDialog)
  ON_CBN_SELCHANGE(311, &CBookmarkPropsDlg::OnTypeChange)
  ON_CBN_SELCHANGE(313, &CBookmarkPropsDlg::OnMagnificationChange)
END_MESSAGE_MAP()

CBookmarkPropsDlg::CBookmarkPropsDlg(CWnd* parent) : CDialog(kBookmarkPropsDialogId, parent) {
  BookmarkSettings& s = gBookmarkSettings;
  if (s.destType != 0 && s.destType != 1) s.destType = 0;
  // For example, a stored fitType of 9 or -1 becomes 3.
  if (s.fitType < 0 || s.fitType > 6) s.fitType = 3;
  m_destType = s.destType;
  m_fitType = s.fitType;
  m_typeDescription = scan::ModuleString(m_destType + kDestDescriptionBase);
  m_fitDescription = scan::ModuleString(m_fitType + kFitDescriptionBase);
}

CBookmarkPropsDlg::~CBookmarkPropsDlg() = default;

void CBookmarkPropsDlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_CBIndex(dx, 311, m_destType);
  DDX_Text(dx, 329, m_typeDescription);
  DDX_CBIndex(dx, 313, m_fitType);
  DDX_Text(dx, 401, m_fitDescription);
}

BOOL CBookmarkPropsDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  frame::CenterWindowHorizontally(GetSafeHwnd());
  return TRUE;
}

void CBookmarkPropsDlg::OnTypeChange() {
  // Reads every exchanged field back from the window, including the new type index.
  UpdateData(TRUE);
  m_typeDescription = scan::ModuleString(m_destType + kDestDescriptionBase);
  SetDlgItemText(329, m_typeDescription.c_str());
}

void CBookmarkPropsDlg::OnMagnificationChange() {
  UpdateData(TRUE);
  m_fitDescription = scan::ModuleString(m_fitType + kFitDescriptionBase);
  SetDlgItemText(401, m_fitDescription.c_str());
}

}  // namespace ombra::tabsmith
