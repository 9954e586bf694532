// wirelamp32's link outlines: the toggle of its menu item and button, their
// enabled and marked tests, the page-drawn handler that outlines every
// borderless link of the drawn page, and its notification hook.
#pragma once

#include "frame/host/host_api.h"

namespace ombra::wirelamp {

// Switches the outlines of borderless links on or off (the shown flag,
// kept in memory only: the Preferences OK writes it) and redraws the front
// page view at once. Answers true.
Bool16 ToggleLinkDisplay(void* clientData);

// Enabled procedure of the item and the button: a front document exists.
Bool16 IsDocOpen(void* clientData);

// Marked procedure of the item: the shown flag (the `state` setting).
Bool16 IsLinkDisplayOn(void* clientData);

// Handler of the page-drawn notification: while the shown flag is on,
// outlines every link of the view's page whose border width is 0, in the
// settings' colour and width, and leaves the view's drawing colour as it
// found it.
void DrawLinkOutlines(PageView view, void* clientData);

// The pen width an outline is drawn with: a stored width from 1 to 65535
// as it stands; any other (0, negative, beyond 16 bits) draws 1, so that a
// hand-edited file never draws an invisible or view-filling outline.
Int32 OutlinePenWidth(Int32 storedWidth);

// Invalidates and draws the front page view now, so that the page-drawn
// handler runs with the current settings. Nothing without a front document.
void RedrawFrontPageView();

// The notification hook of the setup record: registers DrawLinkOutlines for
// the page-drawn notification; answers true.
Bool16 RegisterLinkDisplayNotifications();

}  // namespace ombra::wirelamp
