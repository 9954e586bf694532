// The contains dialog of the information filter (template 125, "Other..."):
// its OK shifts the history of contains texts in the settings file
// (`string1` <- `string2` <- `string3` <- the new text) and sets
// `informationChoice` to 5 in memory only.
#pragma once

#include <string>

#include "annotation_list/annot_list_settings.h"
#include "frame/host/host_api.h"
#include "platform/classlib.h"

namespace ombra::glintlist {

inline constexpr UINT kTextFilterTemplate = 125;
inline constexpr int kContainsField = 1031;  // the text typed

class CTextFilterDlg : public CDialog {
 public:
  CTextFilterDlg() : CDialog(kTextFilterTemplate) {}
  ~CTextFilterDlg() override;

  std::string m_containsText;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;

 private:
  char m_work[kContainsTextSize] = {};  // a text on its way between keys
};

// Keeps the focus, runs the dialog without a parent; true for OK.
Bool16 RunTextFilterDialog();

// The history shift of OK, on its own (the dialog and tests use it).
void ShiftContainsHistory(const char* newest, char (&work)[kContainsTextSize]);

}  // namespace ombra::glintlist
