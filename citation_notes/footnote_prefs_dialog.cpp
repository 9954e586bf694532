/*
 * Backs the footnote type in the Preferences dialog. The constructor loads the stored type and
 * works out its hint and example. A change in the combo reads the new index back and refreshes
 * both statics. Only StoreFeatureFields copies the type into gFootnoteSettings.
 */
#include "citation_notes/footnote_prefs_dialog.h"

#include "citation_notes/citation_format.h"
#include "citation_notes/footnote_settings.h"

namespace ombra::citelet {

namespace {

constexpr int kTypeCombo = 1001;
constexpr int kHintText = 1004;
constexpr int kExampleText = 1005;

}  // namespace

BEGIN_MESSAGE_MAP(CFootnotePrefsDlg, frame::CPrefsDlgBase)
  ON_CBN_SELCHANGE(kTypeCombo, &CFootnotePrefsDlg::OnTypeChanged)
END_MESSAGE_MAP()

CFootnotePrefsDlg::CFootnotePrefsDlg(CWnd* parent) : frame::CPrefsDlgBase(parent) {
  m_type = gFootnoteSettings.choice;
  // The hint and example are ready before the dialog's window exists, so the first DoDataExchange
  // already shows them in statics 1004 and 1005.
  DescribeType();
}

CFootnotePrefsDlg::~CFootnotePrefsDlg() = default;

void CFootnotePrefsDlg::DescribeType() {
  char hint[64];
  FootnoteTypeHint(m_type, hint, sizeof hint);
  m_hint = hint;
  // The example needs no selection: it cites the page the view shows.
  char example[kCitationSize];
  FormatCitation(m_type, example, -1);
  m_example = example;
}

void CFootnotePrefsDlg::DoDataExchange(CDataExchange* dx) {
  frame::CPrefsDlgBase::DoDataExchange(dx);
  DDX_CBIndex(dx, kTypeCombo, m_type);
  DDX_Text(dx, kExampleText, m_example);
  DDX_Text(dx, kHintText, m_hint);
}

void CFootnotePrefsDlg::OnTypeChanged() {
  // Pulls the combo's index into m_type before DescribeType reads it. With no selection the index
  // is -1, which both FootnoteTypeHint and FormatCitation answer with "Unknown error.".
  UpdateData(TRUE);
  DescribeType();
  SetDlgItemText(kHintText, m_hint.c_str());
  SetDlgItemText(kExampleText, m_example.c_str());
}

void CFootnotePrefsDlg::StoreFeatureFields() { gFootnoteSettings.choice = m_type; }

Bool16 RunPrefsDialog(void*) { return frame::RunPrefsDialogOf<CFootnotePrefsDlg>(); }

}  // namespace ombra::citelet
