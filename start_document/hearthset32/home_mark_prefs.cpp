/*
 * Shows the frame's simple Preferences dialog for this plug-in; the client data is not used.
 */
#include "start_document/hearthset32/home_mark_prefs.h"

#include "frame/ui/prefs_dialog.h"

namespace ombra::hearthset {

Bool16 RunPrefsDialog(void*) { return frame::RunPrefsDialogOf<frame::CSimplePrefsDlg>(); }

}  // namespace ombra::hearthset
