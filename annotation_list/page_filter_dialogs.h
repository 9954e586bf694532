// The small modal dialogs of the page filter: the page dialog (template
// 124: "Only on Page...", "After Page...", "Before Page...") and the range
// dialog (template 126: "From __ to __..."). Their OK turns the typed page
// numbers into `frompage`, `topage` and `onPageChoice` and writes the whole
// settings section; the fields never show the filter in force.
#pragma once

#include <string>

#include "frame/host/host_api.h"
#include "platform/classlib.h"

namespace ombra::glintlist {

inline constexpr UINT kPageFilterTemplate = 124;
inline constexpr UINT kPageRangeTemplate = 126;

// Controls of the page dialog: the page typed and the label above it.
inline constexpr int kPageField = 1030;
inline constexpr int kPageLabel = 1029;
// Controls of the range dialog: the first and the last page typed.
inline constexpr int kFromField = 1032;
inline constexpr int kToField = 1034;

class CPageFilterDlg : public CDialog {
 public:
  CPageFilterDlg() : CDialog(kPageFilterTemplate) {}
  ~CPageFilterDlg() override;

  // Sets the mode and label for the popup command (kAfterPageItem,
  // kBeforePageItem, any other: only on) and runs the dialog; answers the
  // result.
  virtual INT_PTR RunForCommand(UINT command);

  Int32 m_page = 0;      // the page typed, 1-based
  std::string m_label;   // the label shown in kPageLabel
  Int32 m_mode = 0;      // the onPageChoice set: kOnlyOnPage, kAfterPage or kBeforePage

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;
};

class CPageRangeDlg : public CDialog {
 public:
  CPageRangeDlg() : CDialog(kPageRangeTemplate) {}
  ~CPageRangeDlg() override;

  Int32 m_from = 0;  // the first and last pages typed, 1-based
  Int32 m_to = 0;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
};

// The runners of the list window's popup commands: each keeps the focus,
// runs its dialog without a parent and answers true for OK.
Bool16 RunPageFilterDialog(UINT command);
Bool16 RunPageRangeDialog();

}  // namespace ombra::glintlist
