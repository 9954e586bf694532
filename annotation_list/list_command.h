// glintlist32's list command: the procedures of its menu item and toolbar
// button, and its unload procedure.
#pragma once

#include "frame/host/host_api.h"

namespace ombra::glintlist {

// Opens the annotation list window. The window is not built yet: answers
// false and does nothing.
Bool16 ExecuteOpenList(void* clientData);

// Enabled procedures of the menu item and the toolbar button. While the
// list window cannot be opened they answer false, so neither the item nor
// the button offers a command that would do nothing.
Bool16 IsAnnotListMenuEnabled(void* clientData);
Bool16 IsAnnotListButtonEnabled(void* clientData);

// The unload procedure: frees the list's rows and destroys its window.
// There is neither yet; answers true.
Bool16 UnloadAnnotListPlugIn();

}  // namespace ombra::glintlist
