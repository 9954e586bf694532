#include "annotation_list/annot_list_prefs.h"

#include "annotation_list/annot_list_settings.h"
#include "frame/ui/prefs_dialog.h"

namespace ombra::glintlist {

Bool16 RunPrefsDialog(void*) {
  return frame::RunPrefsDialogOf<frame::CAnnotListPrefsDlg>(&gAnnotListSettings.choice);
}

}  // namespace ombra::glintlist
