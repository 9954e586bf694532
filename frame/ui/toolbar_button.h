// The deliverable's toolbar button, placed before the host's "endToolsGroup"
// button while the `button` setting is on.
#pragma once

#include "frame/host/host_api.h"

namespace ombra::frame {

inline constexpr const char kNoRoomMessage[] =
    "There isn't room for another button in the toolbar right now.";

// Makes the button (once per load) and places it when `button` is on.
Bool16 CreateToolbarButton();

// After a Preferences change of `button`: shows or removes the button.
Bool16 UpdateToolbarButton();

// Toolbar enumeration procedure: stores into *static_cast<Int32*>(clientData)
// 1 and stops when the button is this deliverable's ("VELK:" + word).
Bool16 MatchOwnToolbarButton(ToolButton button, void* clientData);

// Whether the toolbar holds this deliverable's button (EnumToolbarButtons
// with MatchOwnToolbarButton; its callback is made once).
bool ToolbarHoldsOwnButton(Toolbar toolbar);

// The button made by CreateToolbarButton, or null.
ToolButton OwnToolbarButton();

// The execute procedure of the toolbar button of threadly32 and tabsmith32:
// modifier value exactly 2 or 10 opens the Preferences dialog, any other
// runs the command; the active tool is kept.
Bool16 ExecuteCommandButton(void* clientData);

// The deliverable's toolbar update run by the Preferences OK pattern:
// kDeliverable.toolbarUpdate, or UpdateToolbarButton.
Bool16 RunToolbarUpdate();

}  // namespace ombra::frame
