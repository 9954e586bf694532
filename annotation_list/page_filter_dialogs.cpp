/*
 * Runs the page and range dialogs modally and, on OK, turns their typed 1-based pages into page
 * bounds and a page choice through ClampFilterPage, then writes the settings. RunForCommand has to
 * set the mode before DoModal, because OnOK picks its conversion by m_mode. DoDataExchange moves
 * the typed page and the label between the members and the controls.
 */
#include "annotation_list/page_filter_dialogs.h"

#include "annotation_list/annot_list_settings.h"
#include "annotation_list/filter_choices.h"
#include "annotation_list/page_bounds.h"
#include "frame/ui/focus_bracket.h"

namespace ombra::glintlist {

CPageFilterDlg::~CPageFilterDlg() = default;

INT_PTR CPageFilterDlg::RunForCommand(UINT command) {
  switch (command) {
    case kAfterPageItem:
      m_mode = kAfterPage;
      m_label = "After Page:";
      break;
    case kBeforePageItem:
      m_mode = kBeforePage;
      m_label = "Before Page:";
      break;
    default:
      m_mode = kOnlyOnPage;
      m_label = "Only On Page:";  // capital O, unlike the popup's item
      break;
  }
  return DoModal();
}

void CPageFilterDlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Text(dx, kPageField, m_page);
  DDX_Text(dx, kPageLabel, m_label);
}

void CPageFilterDlg::OnOK() {
  // A failed validation returns here and leaves the dialog open; otherwise the members already
  // hold the typed values that the rest of OnOK reads.
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
  AnnotListSettings& s = gAnnotListSettings;
  switch (m_mode) {
    case kOnlyOnPage: {
      // This call already stores frompage; both bounds then hold the same index, so typing 4
      // limits the list to index 3.
      const Int32 bound = ClampFilterPage(kLowerBound, m_page);
      s.frompage = bound;
      s.topage = bound;
      break;
    }
    case kAfterPage:
      // p + 1 in 64 bits, clamped back: a typed 2147483647 stays past the end.
      s.frompage = ClampFilterPage(kLowerBound, m_page == INT32_MAX ? m_page : m_page + 1);
      s.topage = kNoPageBound;
      break;
    case kBeforePage:
      s.frompage = kNoPageBound;
      // Typing 5 stores topage 3, the index of page 4; INT32_MIN is passed unchanged, and
      // ClampPage still maps it to the open bound.
      s.topage = ClampFilterPage(kUpperBound, m_page == INT32_MIN ? m_page : m_page - 1);
      break;
    default:
      break;
  }
  s.onPageChoice = m_mode;
  WriteAnnotListSettings(&s);
}

CPageRangeDlg::~CPageRangeDlg() = default;

void CPageRangeDlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Text(dx, kFromField, m_from);
  DDX_Text(dx, kToField, m_to);
}

BOOL CPageRangeDlg::OnInitDialog() { return CDialog::OnInitDialog(); }

void CPageRangeDlg::OnOK() {
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
  AnnotListSettings& s = gAnnotListSettings;
  // No order is enforced: a first page after the last lets no page pass.
  s.frompage = ClampFilterPage(kLowerBound, m_from);
  s.topage = ClampFilterPage(kUpperBound, m_to);
  s.onPageChoice = kPageRange;
  WriteAnnotListSettings(&s);
}

Bool16 RunPageFilterDialog(UINT command) {
  // The focus bracket is declared first, so it is destroyed after the dialog object.
  frame::FocusBracket focus;
  CPageFilterDlg dialog;
  return dialog.RunForCommand(command) == IDOK ? 1 : 0;
}

Bool16 RunPageRangeDialog() {
  frame::FocusBracket focus;
  CPageRangeDlg dialog;
  return dialog.DoModal() == IDOK ? 1 : 0;
}

}  // namespace ombra::glintlist
