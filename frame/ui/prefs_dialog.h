// The common Preferences dialogs (template 1543 of every deliverable).
//
// CPrefsDlgBase holds what every Preferences class of the system shares:
// the "Show button in toolbar" check box (kDeliverable.prefsCheckBoxId)
// bound to m_showButton, the horizontal centring, and the OK pattern:
//
//   1. ValidateFeatureFields(): a feature class refuses a field by showing
//      its message, putting the focus back on the field and answering false;
//      the dialog stays open and nothing is stored.
//   2. Data exchange into the members (a value refused by the class library
//      keeps the dialog open and stores nothing); the dialog ends with OK.
//   3. StoreFeatureFields(): the feature fields go into the settings record.
//   4. `button` becomes 1 when the box is ticked, else 0.
//   5. When `button` differs from its value at construction, the
//      deliverable's toolbar update runs (UpdateToolbarButton, or
//      hearthway32's UpdateHomeButtonGroup).
//   6. The record is written with the deliverable's writer.
//   A host error that breaks step 5 leaves `button` following what the
//   toolbar shows and the record written all the same (then goes on to the
//   host, which reports it): the values in use, the settings file and the
//   toolbar agree.
//
// Cancel and the close box store nothing.
//
// A feature class derives, adds its members, extends DoDataExchange (calling
// the base first) and overrides the two feature hooks as its feature needs; its
// deliverable's RunPrefsDialog is RunPrefsDialogOf<CFeaturePrefsDlg>().
#pragma once

#include <utility>

#include "frame/host/host_api.h"
#include "frame/ui/focus_bracket.h"
#include "platform/classlib.h"

namespace ombra::frame {

inline constexpr int kPrefsDialogId = 1543;

class CPrefsDlgBase : public CDialog {
 public:
  explicit CPrefsDlgBase(CWnd* parent = nullptr, UINT templateId = kPrefsDialogId);
  ~CPrefsDlgBase() override;

  int m_showButton = 0;     // the check box: 1 when `button` is non-zero
  int m_initialButton = 0;  // `button` as it was at construction (raw value)

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

  // Step 1 of the OK pattern; answers false to keep the dialog open.
  virtual bool ValidateFeatureFields() { return true; }
  // Step 3 of the OK pattern.
  virtual void StoreFeatureFields() {}

  DECLARE_MESSAGE_MAP()
};

// hearthset32 and hearthway32: the check box 1013, with OK and Cancel, in
// the small font.
class CSimplePrefsDlg : public CPrefsDlgBase {
 public:
  explicit CSimplePrefsDlg(CWnd* parent = nullptr);
  ~CSimplePrefsDlg() override;

 protected:
  BOOL OnInitDialog() override;

  CFont m_smallFont;
};

// clipress32 and lassora32: the check box only.
class CMinimalPrefsDlg : public CPrefsDlgBase {
 public:
  explicit CMinimalPrefsDlg(CWnd* parent = nullptr);
  ~CMinimalPrefsDlg() override;
};

// The Preferences runner: the focus bracket around a modal run of the
// class, constructed with no parent window (and the given further
// arguments). Answers true.
template <class Dialog, class... Args>
Bool16 RunPrefsDialogOf(Args&&... args) {
  FocusBracket bracket;
  Dialog dialog(nullptr, std::forward<Args>(args)...);
  dialog.DoModal();
  return 1;
}

}  // namespace ombra::frame
