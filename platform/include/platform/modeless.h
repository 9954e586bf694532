// Modeless windows as a user lives with them: they are painted after each of
// the user's actions, the scripted user acts on them (clicks, keys, dragging
// the frame, the close box), and what a person sees of them can be printed.
//
// A modal dialog runs its own answer (scripted_user.h); a modeless window
// stays on the screen between the host's commands, so the host drives it:
//
//   HWND list = platform::FindTopLevelWindow("Glint Window 1.2");
//   platform::ActOnWindow(list, {DialogStep::Click(1009, 4, 0), DialogStep::Press(1004)});
//
// Painting: an invalidated window is painted when the action that
// invalidated it ends. The host calls PaintPendingWindows after each of its
// commands; ActOnWindow paints after each step. Owner-drawn controls paint
// through WM_DRAWITEM to their parent: a button with BS_OWNERDRAW
// (ODA_DRAWENTIRE; ODS_SELECTED while pushed, ODS_FOCUS with the focus), a
// list box with LBS_OWNERDRAWFIXED one item per item that fits its client
// area (client height / item height, from the top index), or item -1 with
// ODS_FOCUS when it is empty and has the focus. Selection and focus changes
// of items and buttons already painted are drawn at once (ODA_SELECT,
// ODA_FOCUS). The device context of WM_DRAWITEM is the control's own, with
// the control's font selected.
//
// Host errors: code that a window message runs may fail in a way the host
// reports (a host error raised in a plug-in). The host installs a guard that
// runs such a delivery and reports its failure; each painting of a window
// and each step of ActOnWindow run inside it.
#pragma once

#include <string>
#include <vector>

#include "platform/api.h"
#include "platform/scripted_user.h"
#include "platform/types.h"

namespace platform {

// Paints every visible window that was invalidated and whose redraw is on:
// the window first (WM_PAINT), then its children.
PLATFORM_API void PaintPendingWindows();

// The top-level windows in the order they were made.
PLATFORM_API std::vector<HWND> TopLevelWindows();

// The latest top-level window whose caption is `title`, or null.
PLATFORM_API HWND FindTopLevelWindow(const std::string& title);

// The user acts on a window now: each step as the dialog steps of
// scripted_user.h (press, focus, set, check, radio, combo, enter, escape,
// close, show) and the window steps (click, dblclick, key, size, move). Each
// step is recorded in the transcript ("step press 1004", refusals as in a
// modal run), runs inside the host's guard, and is followed by painting.
// Steps after the window went away are recorded as not done.
PLATFORM_API void ActOnWindow(HWND window, const std::vector<DialogStep>& steps);

// The host's guard (see above): runs call(context) and answers whether it
// ended normally; `what` names the delivery for the host's report.
using MessageGuard = bool (*)(const std::string& what, void (*call)(void*), void* context);
PLATFORM_API void SetMessageGuard(MessageGuard guard);

// What a person sees of a window: the dialog lines of FormatDialogView
// (caption, rectangle, focus, controls), where an owner-drawn list box shows
// its item count, top index, selected items and item data; shown as
// ShowDialogView shows them under the detail set (scripted_user.h).
PLATFORM_API std::vector<std::string> DescribeWindow(HWND window);

// The texts the window's controls were given (WM_SETTEXT) since the last
// take, in order: `1016 "Item 5 of 201"`.
PLATFORM_API std::vector<std::string> TakeControlTexts(HWND window);

}  // namespace platform
