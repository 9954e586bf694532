// clipress32's print dialog CPrintAreaDlg (template 282, "Print"): the
// system's default printer, the page to be printed, and the copies, the
// PostScript level, the encoding and shrink to fit. OK stores the copies for
// the click and writes the level, encoding and shrink choices to the
// settings (every time, even unchanged); Cancel stores nothing.
#pragma once

#include <string>

#include "frame/host/host_api.h"
#include "platform/classlib.h"

namespace ombra::clipress {

inline constexpr int kPrintDialogId = 282;
// The copies entry takes 0 to 32767 (the print request's count is 16-bit).
inline constexpr int kMaxCopies = 32767;

// The printer text of the system profile's "device" entry ("name,driver,
// port"): the pieces between commas, empty pieces skipped; the first piece,
// " on " when there is a second, and the third when there is one. A value
// without commas is taken whole.
std::string PrinterText(const char* device);

class CPrintAreaDlg : public CDialog {
 public:
  explicit CPrintAreaDlg(CWnd* parent = nullptr);
  ~CPrintAreaDlg() override;

  virtual void SetPageNumber(long pageNumber);

  int m_copies = 1;          // edit 1154
  int m_levelIndex = 0;      // radio group 1061: 0 Level 1, 1 Level 2
  std::string m_printerText; // static 1088
  int m_shrinkToFit = 0;     // check box 1042
  int m_binaryIndex = 0;     // radio group 1005: 0 ASCII, 1 binary
  long m_pageNumber = 0;     // static 1007

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

  DECLARE_MESSAGE_MAP()
};

// Runs the dialog for a 1-based page number inside the focus bracket;
// answers the dialog's end code, and in *copies the copies entered on OK,
// 0 otherwise.
Int16 RunPrintDialog(Int16* copies, long pageNumber);

}  // namespace ombra::clipress
