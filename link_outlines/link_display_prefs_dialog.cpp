#include "link_outlines/link_display_prefs_dialog.h"

namespace ombra::wirelamp {

CLinkDisplayPrefsDlg::CLinkDisplayPrefsDlg(CWnd* parent) : frame::CPrefsDlgBase(parent) {}

CLinkDisplayPrefsDlg::~CLinkDisplayPrefsDlg() = default;

Bool16 RunPrefsDialog(void*) { return frame::RunPrefsDialogOf<CLinkDisplayPrefsDlg>(); }

}  // namespace ombra::wirelamp
