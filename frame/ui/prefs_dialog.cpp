#include "frame/ui/prefs_dialog.h"

#include "frame/deliverable.h"
#include "frame/scope/give_back.h"
#include "frame/ui/placement.h"
#include "frame/ui/small_font.h"
#include "frame/ui/toolbar_button.h"

namespace ombra::frame {

// ---- CPrefsDlgBase ----

BEGIN_MESSAGE_MAP(CPrefsDlgBase, CDialog)
  ON_BN_CLICKED(IDOK, &CPrefsDlgBase::OnOK)
END_MESSAGE_MAP()

CPrefsDlgBase::CPrefsDlgBase(CWnd* parent, UINT templateId) : CDialog(templateId, parent) {
  const Int32 button = kDeliverable.buttonSetting != nullptr ? *kDeliverable.buttonSetting : 0;
  m_showButton = button != 0 ? 1 : 0;
  m_initialButton = button;
}

CPrefsDlgBase::~CPrefsDlgBase() = default;

void CPrefsDlgBase::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Check(dx, kDeliverable.prefsCheckBoxId, m_showButton);
}

BOOL CPrefsDlgBase::OnInitDialog() {
  CDialog::OnInitDialog();
  CenterWindowHorizontally(GetSafeHwnd());
  return TRUE;
}

namespace {

void WriteRecord() {
  if (kDeliverable.writeSettings != nullptr) kDeliverable.writeSettings();
}

// After a toolbar update that a host error broke: `button` follows what the
// toolbar shows (it stays as the user chose when the toolbar cannot be
// asked either), and the record is written all the same, so that the values
// in use, the settings file and the toolbar agree.
void FollowToolbarAndWrite() {
  GiveBack([] {
    const Toolbar toolbar = AcroView::GetToolbar();
    if (toolbar != nullptr && kDeliverable.buttonSetting != nullptr)
      *kDeliverable.buttonSetting = ToolbarHoldsOwnButton(toolbar) ? 1 : 0;
  });
  WriteRecord();
}

}  // namespace

void CPrefsDlgBase::OnOK() {
  if (!ValidateFeatureFields()) return;
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
  StoreFeatureFields();
  const Int32 button = m_showButton != 0 ? 1 : 0;
  if (kDeliverable.buttonSetting != nullptr) *kDeliverable.buttonSetting = button;
  if (button != m_initialButton) {
    UndoOnUnwind followToolbar(&FollowToolbarAndWrite);
    RunToolbarUpdate();
    followToolbar.Keep();
  }
  WriteRecord();
}

// ---- CSimplePrefsDlg ----

CSimplePrefsDlg::CSimplePrefsDlg(CWnd* parent) : CPrefsDlgBase(parent) {}

CSimplePrefsDlg::~CSimplePrefsDlg() = default;

BOOL CSimplePrefsDlg::OnInitDialog() {
  CPrefsDlgBase::OnInitDialog();
  CreateSmallFont(m_smallFont, *this);
  SetFontOnControl(*this, 1013, m_smallFont);
  SetFontOnControl(*this, IDOK, m_smallFont);
  SetFontOnControl(*this, IDCANCEL, m_smallFont);
  return TRUE;
}

// ---- CMinimalPrefsDlg ----

CMinimalPrefsDlg::CMinimalPrefsDlg(CWnd* parent) : CPrefsDlgBase(parent) {}

CMinimalPrefsDlg::~CMinimalPrefsDlg() = default;

}  // namespace ombra::frame
