/*
 * Builds the area print dialog from gPrintSettings and the system profile's default printer, then
 * runs it modally. On OK the choices are copied back into the record and written. The copies count
 * travels from OnOK to RunPrintDialog through gCopies, so it is read right after DoModal returns
 * and only on IDOK.
 */
#include "area_print/print_dialog.h"

#include <vector>

#include "area_print/print_settings.h"
#include "frame/ui/focus_bracket.h"
#include "frame/ui/placement.h"
#include "platform/profile.h"

namespace ombra::clipress {

namespace {

// Longer device entries are cut to this buffer by GetProfileStringA.
constexpr int kPrinterBufferSize = 250;

// The copies entered at the last OK, kept for the click.
Int16 gCopies = 0;

}  // namespace

// For example, "Laser,winspool,LPT1:" splits into Laser, winspool and LPT1:, which gives "Laser on
// LPT1:". Input ",,x" keeps only x and gives "x".
std::string PrinterText(const char* device) {
  std::vector<std::string> pieces;
  std::string piece;
  for (const char* c = device;; ++c) {
    if (*c == ',' || *c == '\0') {
      if (!piece.empty()) pieces.push_back(piece);
      piece.clear();
      if (*c == '\0') break;
    } else {
      piece += *c;
    }
  }
  std::string text = pieces.empty() ? std::string() : pieces[0];
  if (pieces.size() >= 2) text += " on ";
  if (pieces.size() >= 3) text += pieces[2];
  return text;
}

BEGIN_MESSAGE_MAP(CPrintAreaDlg, CDialog)
  ON_BN_CLICKED(IDOK, &CPrintAreaDlg::OnOK)
END_MESSAGE_MAP()

CPrintAreaDlg::CPrintAreaDlg(CWnd* parent) : CDialog(kPrintDialogId, parent) {
  char device[kPrinterBufferSize];
  // When the entry is absent, the fallback text has no comma and so is shown whole.
  GetProfileStringA("windows", "device", "No default printer", device, sizeof device);
  m_copies = 1;
  m_pageNumber = 0;
  // Any non-zero stored value selects the second button of each radio group.
  m_levelIndex = gPrintSettings.Level1Choice != 0 ? 1 : 0;
  m_binaryIndex = gPrintSettings.ASCIIChoice != 0 ? 1 : 0;
  m_shrinkToFit = gPrintSettings.ShrinkToFitChecked;
  m_printerText = PrinterText(device);
}

CPrintAreaDlg::~CPrintAreaDlg() = default;

void CPrintAreaDlg::SetPageNumber(long pageNumber) { m_pageNumber = pageNumber; }

void CPrintAreaDlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Text(dx, 1154, m_copies);
  DDV_MinMaxInt(dx, m_copies, 0, kMaxCopies);
  DDX_Radio(dx, 1061, m_levelIndex);
  DDX_Radio(dx, 1005, m_binaryIndex);
  DDX_Text(dx, 1088, m_printerText);
  DDX_Check(dx, 1042, m_shrinkToFit);
  DDX_Text(dx, 1007, m_pageNumber);
}

BOOL CPrintAreaDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  frame::CenterWindowHorizontally(GetSafeHwnd());
  return TRUE;
}

void CPrintAreaDlg::OnOK() {
  CDialog::OnOK();
  if (!EndRequested()) return;  // an entry was refused: the dialog stays open
  // The cast fits Int16 because data exchange has already held the entry to 0..kMaxCopies.
  gCopies = static_cast<Int16>(m_copies);
  gPrintSettings.Level1Choice = m_levelIndex != 0 ? 1 : 0;
  gPrintSettings.ASCIIChoice = m_binaryIndex != 0 ? 1 : 0;
  gPrintSettings.ShrinkToFitChecked = m_shrinkToFit;
  // The options are written on every OK, before printing starts, so they persist even if the print
  // later fails.
  WritePrintSettings(&gPrintSettings);
}

Int16 RunPrintDialog(Int16* copies, long pageNumber) {
  // The bracket lives across DoModal and wraps the whole modal run.
  frame::FocusBracket bracket;
  CPrintAreaDlg dialog(nullptr);
  dialog.SetPageNumber(pageNumber);
  const auto result = static_cast<Int16>(dialog.DoModal());
  *copies = result == IDOK ? gCopies : 0;
  return result;
}

}  // namespace ombra::clipress
