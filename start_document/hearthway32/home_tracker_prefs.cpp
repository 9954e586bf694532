/*
 * Runs the plug-in's preferences dialog through the frame's simple dialog template.
 */
#include "start_document/hearthway32/home_tracker_prefs.h"

#include "frame/ui/prefs_dialog.h"

namespace ombra::hearthway {

Bool16 RunPrefsDialog(void*) { return frame::RunPrefsDialogOf<frame::CSimplePrefsDlg>(); }

}  // namespace ombra::hearthway
