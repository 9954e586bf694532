#include "corner_fold/corner_fold_prefs_dialog.h"

namespace ombra::foldnook {

CCornerFoldPrefsDlg::CCornerFoldPrefsDlg(CWnd* parent) : frame::CPrefsDlgBase(parent) {}

CCornerFoldPrefsDlg::~CCornerFoldPrefsDlg() = default;

Bool16 RunPrefsDialog(void*) { return frame::RunPrefsDialogOf<CCornerFoldPrefsDlg>(); }

}  // namespace ombra::foldnook
