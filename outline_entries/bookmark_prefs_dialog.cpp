#include "outline_entries/bookmark_prefs_dialog.h"

namespace ombra::tabsmith {

CBookmarkPrefsDlg::CBookmarkPrefsDlg(CWnd* parent) : frame::CPrefsDlgBase(parent) {}

CBookmarkPrefsDlg::~CBookmarkPrefsDlg() = default;

Bool16 RunPrefsDialog(void*) { return frame::RunPrefsDialogOf<CBookmarkPrefsDlg>(); }

}  // namespace ombra::tabsmith
