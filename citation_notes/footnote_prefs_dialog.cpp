#include "citation_notes/footnote_prefs_dialog.h"

namespace ombra::citelet {

CFootnotePrefsDlg::CFootnotePrefsDlg(CWnd* parent) : frame::CPrefsDlgBase(parent) {}

CFootnotePrefsDlg::~CFootnotePrefsDlg() = default;

Bool16 RunPrefsDialog(void*) { return frame::RunPrefsDialogOf<CFootnotePrefsDlg>(); }

}  // namespace ombra::citelet
