#include "ink_marks/ink_prefs_dialog.h"

namespace ombra::scribbet {

CInkPrefsDlg::CInkPrefsDlg(CWnd* parent) : frame::CPrefsDlgBase(parent) {}

CInkPrefsDlg::~CInkPrefsDlg() = default;

Bool16 RunPrefsDialog(void*) { return frame::RunPrefsDialogOf<CInkPrefsDlg>(); }

}  // namespace ombra::scribbet
