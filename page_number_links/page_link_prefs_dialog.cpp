#include "page_number_links/page_link_prefs_dialog.h"

namespace ombra::threadly {

CPageLinkPrefsDlg::CPageLinkPrefsDlg(CWnd* parent) : frame::CPrefsDlgBase(parent) {}

CPageLinkPrefsDlg::~CPageLinkPrefsDlg() = default;

Bool16 RunPrefsDialog(void*) { return frame::RunPrefsDialogOf<CPageLinkPrefsDlg>(); }

}  // namespace ombra::threadly
