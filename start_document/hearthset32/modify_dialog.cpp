/*
 * RunModifyDialog sets m_marked before DoModal, and OnInitDialog picks the question text from it.
 * On OK the base ends the dialog first, then every home mark is removed or one is added. With no
 * data to exchange and an empty message map, all the dialog's behaviour sits in its virtual
 * overrides.
 */
#include "start_document/hearthset32/modify_dialog.h"

#include "frame/host/binding.h"
#include "frame/ui/focus_bracket.h"
#include "frame/ui/placement.h"
#include "frame/ui/small_font.h"
#include "start_document/hearthset32/home_mark_edit.h"

namespace ombra::hearthset {

BEGIN_MESSAGE_MAP(CModifyDlg, CDialog)
END_MESSAGE_MAP()

CModifyDlg::CModifyDlg(CWnd* parent) : CDialog(kModifyDialogId, parent) {}

CModifyDlg::~CModifyDlg() = default;

void CModifyDlg::DoDataExchange(CDataExchange*) {}

BOOL CModifyDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  frame::CenterWindowHorizontally(GetSafeHwnd());
  // The font is a member, not a local, because the control keeps using it after this method
  // returns.
  frame::CreateSmallFont(m_smallFont, *this);
  frame::SetFontOnControl(*this, kQuestionTextId, m_smallFont);
  // LoadString truncates a longer string to fit the 512-char buffer.
  char text[512];
  LoadString(frame::ModuleInstance(), m_marked != 0 ? kRemoveMarkQuestionId : kAddMarkQuestionId,
             text, static_cast<int>(sizeof text));
  m_text = text;
  SetDlgItemText(kQuestionTextId, m_text.c_str());
  return TRUE;
}

void CModifyDlg::OnOK() {
  CDialog::OnOK();
  if (m_marked != 0) {
    RemoveHomeMarks();
  } else {
    AddHomeMark();
  }
}

void CModifyDlg::OnCancel() { CDialog::OnCancel(); }

Int16 RunModifyDialog(Bool16 marked) {
  frame::FocusBracket bracket;
  CModifyDlg dialog(nullptr);
  dialog.SetMarked(marked);
  return static_cast<Int16>(dialog.DoModal());
}

}  // namespace ombra::hearthset
