// Control colours (ON_WM_CTLCOLOR, SetBkColor) as the dialog transcript
// shows them, and vertical-scroll requests (ON_WM_VSCROLL).
#include "platform/classlib.h"
#include "platform_test.h"
#include "test_dialogs.h"

using platform::DialogStep;

namespace {

// A dialog that paints its edits on light grey and keeps the scroll codes
// it is sent.
class CGreyEditsDlg : public CDialog {
 public:
  // Uses the IDD_PREFS template, which has three edits.
  CGreyEditsDlg() : CDialog(IDD_PREFS) {}
  std::vector<UINT> scrolls;
  std::vector<UINT> kinds;

 protected:
  // The base class supplies the default brush first. Every call's kind is recorded, and only edits
  // get the grey background and a non-null brush.
  HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind) {
    HBRUSH brush = CDialog::OnCtlColor(dc, control, kind);
    kinds.push_back(kind);
    if (kind != CTLCOLOR_EDIT) return brush;
    dc->SetBkColor(RGB(0xC0, 0xC0, 0xC0));
    return reinterpret_cast<HBRUSH>(GetSafeHwnd());  // any brush: the test only sees that one came
  }
  // The messages are sent with lParam 0, so no scroll bar comes with them.
  void OnVScroll(UINT code, UINT, CScrollBar* bar) {
    EXPECT_EQ(bar, nullptr);
    scrolls.push_back(code);
  }
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    // Both requests are sent while the dialog initialises, so the codes are recorded whatever the
    // scripted steps do later.
    SendMessage(WM_VSCROLL, MAKEWPARAM(SB_LINEUP, 0), 0);
    SendMessage(WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0);
    return TRUE;
  }

  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CGreyEditsDlg, CDialog)
  ON_WM_CTLCOLOR()
  ON_WM_VSCROLL()
END_MESSAGE_MAP()

class CtlColorTest : public PlatformTest {};

TEST_F(CtlColorTest, EditsShowTheColoursTheDialogAnswered) {
  platform::QueueDialogAnswer({DialogStep::Press(IDCANCEL)});
  CGreyEditsDlg dialog;
  dialog.DoModal();
  EXPECT_EQ(dialog.scrolls, (std::vector<UINT>{SB_LINEUP, SB_LINEDOWN}));
  // The colour is asked for exactly three times, once for each edit, and every time as
  // CTLCOLOR_EDIT.
  EXPECT_EQ(dialog.kinds, (std::vector<UINT>{CTLCOLOR_EDIT, CTLCOLOR_EDIT, CTLCOLOR_EDIT}));
  const std::vector<std::string> lines = platform::TranscriptLines();
  int grey = 0;
  for (const std::string& line : lines) {
    if (line.find(" edit ") != std::string::npos) {
      // Only the edit lines show the grey background; any other line that showed colours would
      // fail the test.
      EXPECT_NE(line.find(" colors C0C0C0"), std::string::npos) << line;
      ++grey;
    } else {
      EXPECT_EQ(line.find(" colors "), std::string::npos) << line;
    }
  }
  EXPECT_EQ(grey, 3);
  // No device context passed to OnCtlColor is still live after the dialog closes.
  EXPECT_EQ(platform::LiveDCCount(), 0);
}

TEST_F(CtlColorTest, WithoutAHandlerNothingIsShown) {
  platform::QueueDialogAnswer({DialogStep::Press(IDCANCEL)});
  CTestPrefsDlg dialog;
  dialog.DoModal();
  // CTestPrefsDlg has no colour handler, so no transcript line shows colours.
  for (const std::string& line : platform::TranscriptLines()) EXPECT_EQ(line.find(" colors "), std::string::npos) << line;
}

}  // namespace
