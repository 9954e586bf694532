// hearthset32's question dialog CModifyDlg (template 104): asks whether to
// mark the front document as the start document, or to take its mark away,
// and on OK does so.
#pragma once

#include <string>

#include "frame/host/host_api.h"
#include "platform/classlib.h"

namespace ombra::hearthset {

inline constexpr int kModifyDialogId = 104;
inline constexpr int kQuestionTextId = 1007;
// Strings of the question: the document holds a mark / holds none.
inline constexpr int kRemoveMarkQuestionId = 1;
inline constexpr int kAddMarkQuestionId = 2;

class CModifyDlg : public CDialog {
 public:
  explicit CModifyDlg(CWnd* parent = nullptr);
  ~CModifyDlg() override;

  // Non-zero when page 1 of the front document holds a mark.
  void SetMarked(int marked) { m_marked = marked; }

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  // The base OK ends the dialog; then the marks are removed or one is added.
  void OnOK() override;
  void OnCancel() override;

  DECLARE_MESSAGE_MAP()

 private:
  int m_marked = 0;
  std::string m_text;  // the question shown in static 1007
  CFont m_smallFont;
};

// Runs CModifyDlg modally inside the focus bracket, without a parent;
// answers the dialog's end code (IDOK or IDCANCEL).
Int16 RunModifyDialog(Bool16 marked);

}  // namespace ombra::hearthset
