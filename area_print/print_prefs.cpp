/*
 * Runs the frame's minimal preferences dialog for clipress32, ignoring its argument.
 */
#include "area_print/print_prefs.h"

#include "frame/ui/prefs_dialog.h"

namespace ombra::clipress {

Bool16 RunPrefsDialog(void*) { return frame::RunPrefsDialogOf<frame::CMinimalPrefsDlg>(); }

}  // namespace ombra::clipress
