// The list window's four column headers and its command entry: a click on
// a header shows that column's filter popup; a picked item comes back as a
// command, changes the filter state (for some items after a small dialog)
// and rebuilds the list when the state really changed.
#include <string>
#include <vector>

#include "annotation_list/annot_list_settings.h"
#include "annotation_list/header_popups.h"
#include "annotation_list/list_ids.h"
#include "annotation_list/list_window.h"
#include "annotation_list/page_bounds.h"
#include "annotation_list/row_model.h"
#include "annotation_list/subtype_table.h"

namespace ombra::glintlist {

namespace {

std::vector<std::string> SubtypeNames() {
  std::vector<std::string> names;
  names.reserve(static_cast<std::size_t>(SubtypeCount()));
  for (Int32 i = 0; i < SubtypeCount(); ++i) names.emplace_back(gSubtypeTable.At(i));
  return names;
}

}  // namespace

BOOL CAnnotListDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  switch (ApplyHeaderCommand(LOWORD(wParam), HIWORD(wParam))) {
    case HeaderCommand::kCancelled:
      return TRUE;  // a cancelled dialog ends the command here
    case HeaderCommand::kRebuild:
      RebuildFrontList();
      break;
    case HeaderCommand::kNotAPopupItem:
    case HeaderCommand::kUnchanged:
      break;
  }
  return CDialog::OnCommand(wParam, lParam);
}

void CAnnotListDlg::OnTypeHeader() {
  TrackHeaderPopup(m_hWnd, ::GetDlgItem(m_hWnd, kTypeHeaderId), TypePopupItems(gAnnotListSettings, SubtypeNames()));
}

void CAnnotListDlg::OnPageHeader() {
  TrackHeaderPopup(m_hWnd, ::GetDlgItem(m_hWnd, kPageHeaderId), PagePopupItems(gAnnotListSettings, FrontPageCount()));
}

void CAnnotListDlg::OnInformationHeader() {
  TrackHeaderPopup(m_hWnd, ::GetDlgItem(m_hWnd, kInformationHeaderId), InformationPopupItems(gAnnotListSettings));
}

void CAnnotListDlg::OnCreatedHeader() {
  TrackHeaderPopup(m_hWnd, ::GetDlgItem(m_hWnd, kCreatedHeaderId), CreatedPopupItems(gAnnotListSettings));
}

}  // namespace ombra::glintlist
