// CBookmarkPropsDlg, "Bookmark Properties" (template 1541): the destination
// type (combo 311: "Go to View", "None") and the magnification (combo 313,
// seven entries) of new outline entries, each with its description (statics
// 329 and 401). Opened only by "More..." of the Preferences dialog;
// "Previous" ends it like Cancel.
//
// The constructor repairs a stored `destType` outside 0..1 (to 0) and a
// `fitType` outside 0..6 (to 3, "Fit Width") in the settings record in
// memory; the repair stands for the next command even when both dialogs
// are cancelled.
#pragma once

#include <string>

#include "platform/classlib.h"

namespace ombra::tabsmith {

inline constexpr int kBookmarkPropsDialogId = 1541;

class CBookmarkPropsDlg : public CDialog {
 public:
  explicit CBookmarkPropsDlg(CWnd* parent = nullptr);
  ~CBookmarkPropsDlg() override;

  int m_destType = 0;
  int m_fitType = 0;
  std::string m_typeDescription;  // string destType + 8
  std::string m_fitDescription;   // string fitType + 1

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;

  void OnTypeChange();
  void OnMagnificationChange();

  DECLARE_MESSAGE_MAP()
};

}  // namespace ombra::tabsmith
