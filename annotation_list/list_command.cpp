#include "annotation_list/list_command.h"

namespace ombra::glintlist {

Bool16 ExecuteOpenList(void*) { return 0; }

Bool16 IsAnnotListMenuEnabled(void*) { return 0; }

Bool16 IsAnnotListButtonEnabled(void*) { return 0; }

Bool16 UnloadAnnotListPlugIn() { return 1; }

}  // namespace ombra::glintlist
