/*
 * Shows the frame's minimal Preferences dialog for this plug-in; the client data is ignored.
 */
#include "rect_text_pick/select_prefs.h"

#include "frame/ui/prefs_dialog.h"

namespace ombra::lassora {

Bool16 RunPrefsDialog(void*) { return frame::RunPrefsDialogOf<frame::CMinimalPrefsDlg>(); }

}  // namespace ombra::lassora
