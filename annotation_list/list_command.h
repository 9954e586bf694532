// glintlist32's list command: the procedures of its menu item and toolbar
// button, opening the list window, and the unload procedure.
#pragma once

#include "frame/host/host_api.h"

namespace ombra::glintlist {

// Opens the list window for the front document: creates and shows it,
// counts and gathers the rows. Answers false (and leaves no window) when
// the window cannot be created. A host error once the window is open leaves
// it open with an empty list (list_repair.h).
Bool16 ExecuteOpenList(void* clientData);

// Enabled while there is a front document whose permissions allow changes
// (bit 8) and the list is not open; the button also needs its setting.
Bool16 IsAnnotListMenuEnabled(void* clientData);
Bool16 IsAnnotListButtonEnabled(void* clientData);

// Makes sure the list window exists and is shown; with `activate` an
// existing window becomes the active window. Answers whether the window
// exists. A host error while a new window is registered with the host
// (AcroView.NewWindowFromPlatformWindow) destroys it again and goes on.
bool OpenListWindow(bool activate);

// The unload procedure: frees the rows and destroys an open window (its
// placement is not written). Answers true.
Bool16 UnloadAnnotListPlugIn();

}  // namespace ombra::glintlist
