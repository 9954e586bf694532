// Popup menus (Win32-style), picked from by the scripted user.
//
// A popup is built with CreatePopupMenu and AppendMenu, shown with
// TrackPopupMenu and freed with DestroyMenu. Tracking shows the menu to the
// scripted user (platform/scripted_user.h), who picks the item of the next
// queued popup answer or dismisses the menu. The pick reaches the owner
// window as WM_COMMAND with the item's id and notification code 0 when
// tracking ends, before TrackPopupMenu returns (the platform has no message
// queue), so the command may run a modal dialog of its own.
//
// The transcript shows the popup, its items in order and what happened:
//
//   popup menu at (12,40) owner "Glint Window 1.2"
//     40000 "All Types" grayed
//     separator
//     40003 "Note"
//     picked 40003
//
// A grayed or disabled item and a separator cannot be picked: the pick is
// reported as refused and the menu is dismissed. With no answer queued the
// menu is dismissed and reported as unanswered.
#pragma once

#include "platform/api.h"
#include "platform/types.h"

// AppendMenu and EnableMenuItem flags.
inline constexpr UINT MF_STRING = 0x0000;
inline constexpr UINT MF_ENABLED = 0x0000;
inline constexpr UINT MF_BYCOMMAND = 0x0000;
inline constexpr UINT MF_GRAYED = 0x0001;
inline constexpr UINT MF_DISABLED = 0x0002;
inline constexpr UINT MF_BYPOSITION = 0x0400;
inline constexpr UINT MF_SEPARATOR = 0x0800;

// TrackPopupMenu flags.
inline constexpr UINT TPM_LEFTALIGN = 0x0000;
inline constexpr UINT TPM_LEFTBUTTON = 0x0000;
inline constexpr UINT TPM_RIGHTBUTTON = 0x0002;
inline constexpr UINT TPM_CENTERALIGN = 0x0004;
inline constexpr UINT TPM_RIGHTALIGN = 0x0008;
inline constexpr UINT TPM_RETURNCMD = 0x0100;

PLATFORM_API HMENU CreatePopupMenu();
PLATFORM_API BOOL AppendMenu(HMENU menu, UINT flags, UINT_PTR id, const char* text);
inline BOOL AppendMenuA(HMENU menu, UINT flags, UINT_PTR id, const char* text) {
  return AppendMenu(menu, flags, id, text);
}
// Answers the item's previous MF_GRAYED | MF_DISABLED state, or -1 (as
// UINT) when there is no such item.
PLATFORM_API UINT EnableMenuItem(HMENU menu, UINT item, UINT flags);
PLATFORM_API int GetMenuItemCount(HMENU menu);
// Without TPM_RETURNCMD: TRUE when the menu was shown (the pick, if any,
// was sent to `owner`). With TPM_RETURNCMD: the picked id, 0 when none,
// and nothing is sent.
PLATFORM_API BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner,
                                 const RECT* unused);
PLATFORM_API BOOL DestroyMenu(HMENU menu);
PLATFORM_API BOOL IsMenu(HMENU menu);

namespace platform {

// The scripted user's pick for the next popup menu: an item id, or 0 to
// dismiss the menu.
PLATFORM_API void QueuePopupAnswer(UINT id);
PLATFORM_API std::size_t PendingPopupAnswers();

// How many menus exist (tests find menus that were never destroyed).
PLATFORM_API int LiveMenuCount();

}  // namespace platform
