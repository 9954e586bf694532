/*
 * Tabsmith's Preferences dialog copies the scan, offset and destination settings from
 * gBookmarkSettings into members. It exchanges the location radio and the offset edit with the
 * window. "More..." changes the destination type and magnification through a nested Bookmark
 * Properties dialog. The global record changes only in StoreFeatureFields.
 */
#include "outline_entries/bookmark_prefs_dialog.h"

#include "outline_entries/bookmark_props_dialog.h"
#include "outline_entries/bookmark_settings.h"

namespace ombra::tabsmith {

namespace {

constexpr int kLowestOffset = -10000;
constexpr int kHighestOffset = 10000;

}  // namespace

BEGIN_MESSAGE_MAP(CBookmarkPrefsDlg, frame::CPrefsDlgBase)
  ON_BN_CLICKED(1008, &CBookmarkPrefsDlg::OnMore)
END_MESSAGE_MAP()

CBookmarkPrefsDlg::CBookmarkPrefsDlg(CWnd* parent) : frame::CPrefsDlgBase(parent) {
  m_location = gBookmarkSettings.start;
  m_offset = gBookmarkSettings.offset;
  m_fitType = gBookmarkSettings.fitType;
  m_destType = gBookmarkSettings.destType;
}

CBookmarkPrefsDlg::~CBookmarkPrefsDlg() = default;

void CBookmarkPrefsDlg::DoDataExchange(CDataExchange* dx) {
  frame::CPrefsDlgBase::DoDataExchange(dx);
  DDX_Radio(dx, 1009, m_location);
  DDX_Text(dx, 1011, m_offset);
  // Validated right after the exchange: an offset outside -10000 to 10000 fails it.
  DDV_MinMaxInt(dx, m_offset, kLowestOffset, kHighestOffset);
}

void CBookmarkPrefsDlg::OnMore() {
  CBookmarkPropsDlg props(nullptr);
  // A cancelled Properties dialog keeps the values held before.
  if (props.DoModal() != IDOK) return;
  m_fitType = props.m_fitType;
  m_destType = props.m_destType;
}

void CBookmarkPrefsDlg::StoreFeatureFields() {
  gBookmarkSettings.start = m_location;
  gBookmarkSettings.offset = m_offset;
  gBookmarkSettings.destType = m_destType;
  gBookmarkSettings.fitType = m_fitType;
}

Bool16 RunPrefsDialog(void*) { return frame::RunPrefsDialogOf<CBookmarkPrefsDlg>(); }

}  // namespace ombra::tabsmith
