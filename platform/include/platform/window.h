// Windows: creation, the message routing, focus, placement, text, state and
// the dialog-item helpers (Win32-style global functions).
//
// Window classes known to the platform: "#32770" (dialogs), "Button",
// "Static", "Edit", "ComboBox", "ListBox". A window's position is kept
// relative to its parent's client area (top-level windows: the screen).
// Messages are delivered synchronously: SendMessage runs the window's
// procedure (or its class-library object, when one is attached) at once.
#pragma once

#include "platform/api.h"
#include "platform/messages.h"
#include "platform/styles.h"
#include "platform/types.h"

using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);

// System metrics (GetSystemMetrics).
inline constexpr int SM_CXSCREEN = 0;
inline constexpr int SM_CYSCREEN = 1;
inline constexpr int SM_CYCAPTION = 4;
inline constexpr int SM_CXBORDER = 5;
inline constexpr int SM_CYBORDER = 6;
inline constexpr int SM_CXDLGFRAME = 7;
inline constexpr int SM_CYDLGFRAME = 8;
inline constexpr int SM_CXFRAME = 32;
inline constexpr int SM_CYFRAME = 33;
inline constexpr int SM_CYSMCAPTION = 51;
inline constexpr int SM_CXMINTRACK = 34;
inline constexpr int SM_CYMINTRACK = 35;

// ShowWindow commands.
inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOWNORMAL = 1;
inline constexpr int SW_NORMAL = 1;
inline constexpr int SW_SHOWMINIMIZED = 2;
inline constexpr int SW_SHOWMAXIMIZED = 3;
inline constexpr int SW_SHOWNOACTIVATE = 4;
inline constexpr int SW_SHOW = 5;
inline constexpr int SW_MINIMIZE = 6;
inline constexpr int SW_SHOWNA = 8;
inline constexpr int SW_RESTORE = 9;

// SetWindowPos flags and z-order places.
inline constexpr UINT SWP_NOSIZE = 0x0001;
inline constexpr UINT SWP_NOMOVE = 0x0002;
inline constexpr UINT SWP_NOZORDER = 0x0004;
inline constexpr UINT SWP_NOREDRAW = 0x0008;
inline constexpr UINT SWP_NOACTIVATE = 0x0010;
inline constexpr UINT SWP_SHOWWINDOW = 0x0040;
inline constexpr UINT SWP_HIDEWINDOW = 0x0080;
inline const HWND HWND_TOP = nullptr;

// The window-creation hook for tests and session scripts: the top-level
// window made after `count` more successful ones (0: the next) is not made;
// CreateWindowEx answers null with ERROR_NOT_ENOUGH_MEMORY, so a dialog's
// Create answers FALSE and a modal one -1. Once; -1 lifts it. Child windows
// (controls) are not counted.
namespace platform {
PLATFORM_API void FailTopLevelWindowAfter(int count);
// The successful top-level creations left before the failing one, or -1.
PLATFORM_API int TopLevelWindowsBeforeFailure();
}  // namespace platform

// Window creation and destruction.
PLATFORM_API HWND CreateWindowEx(DWORD exStyle, const char* className, const char* text,
                                 DWORD style, int x, int y, int width, int height,
                                 HWND parent, HMENU menuOrId, HINSTANCE instance, void* param);
PLATFORM_API BOOL DestroyWindow(HWND window);
PLATFORM_API BOOL IsWindow(HWND window);

// Message routing.
PLATFORM_API LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
PLATFORM_API LRESULT DefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
PLATFORM_API LRESULT CallWindowProc(WNDPROC proc, HWND window, UINT message, WPARAM wParam,
                                    LPARAM lParam);

// Relations.
PLATFORM_API HWND GetParent(HWND window);
PLATFORM_API HWND GetDlgItem(HWND dialog, int id);
PLATFORM_API int GetDlgCtrlID(HWND window);

// Focus and activation. SetFocus sends WM_KILLFOCUS to the window losing
// the focus, then WM_SETFOCUS to the one receiving it; it answers the window
// that had the focus. SetFocus(nullptr) removes the focus.
PLATFORM_API HWND GetFocus();
PLATFORM_API HWND SetFocus(HWND window);
PLATFORM_API HWND GetActiveWindow();
PLATFORM_API HWND SetActiveWindow(HWND window);

// Placement. MoveWindow and SetWindowPos take coordinates relative to the
// parent's client area (the screen for top-level windows) and send WM_MOVE
// and WM_SIZE when the place or the size changes.
PLATFORM_API BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint);
PLATFORM_API BOOL SetWindowPos(HWND window, HWND insertAfter, int x, int y, int width,
                               int height, UINT flags);
PLATFORM_API BOOL GetWindowRect(HWND window, RECT* rect);  // screen coordinates
PLATFORM_API BOOL GetClientRect(HWND window, RECT* rect);  // (0, 0, width, height)
PLATFORM_API BOOL ClientToScreen(HWND window, POINT* point);
PLATFORM_API BOOL ScreenToClient(HWND window, POINT* point);
PLATFORM_API int MapWindowPoints(HWND from, HWND to, POINT* points, UINT count);
PLATFORM_API int GetSystemMetrics(int index);

// State.
PLATFORM_API BOOL ShowWindow(HWND window, int command);
PLATFORM_API BOOL IsWindowVisible(HWND window);
PLATFORM_API BOOL EnableWindow(HWND window, BOOL enable);  // answers whether it was disabled
PLATFORM_API BOOL IsWindowEnabled(HWND window);

// Painting. An invalidated window is painted (WM_PAINT) when the user's
// action that invalidated it ends (platform/modeless.h), at once by
// UpdateWindow, and by RedrawWindow with RDW_UPDATENOW. A window whose
// redraw is off (WM_SETREDRAW FALSE) keeps its invalid state and is not
// painted until redraw is on again. Invalidating a window invalidates its
// children too. BeginPaint validates the window and answers a device
// context on it, given back by EndPaint.
inline constexpr UINT RDW_INVALIDATE = 0x0001;
inline constexpr UINT RDW_INTERNALPAINT = 0x0002;
inline constexpr UINT RDW_ERASE = 0x0004;
inline constexpr UINT RDW_VALIDATE = 0x0008;
inline constexpr UINT RDW_ALLCHILDREN = 0x0080;
inline constexpr UINT RDW_UPDATENOW = 0x0100;
inline constexpr UINT RDW_ERASENOW = 0x0200;
inline constexpr UINT RDW_FRAME = 0x0400;
PLATFORM_API BOOL InvalidateRect(HWND window, const RECT* rect, BOOL erase);
PLATFORM_API BOOL ValidateRect(HWND window, const RECT* rect);
PLATFORM_API BOOL UpdateWindow(HWND window);
PLATFORM_API BOOL RedrawWindow(HWND window, const RECT* rect, HRGN region, UINT flags);
PLATFORM_API HDC BeginPaint(HWND window, PAINTSTRUCT* paint);
PLATFORM_API BOOL EndPaint(HWND window, const PAINTSTRUCT* paint);

// Text. GetWindowText copies at most size - 1 characters and a terminator.
PLATFORM_API BOOL SetWindowText(HWND window, const char* text);
PLATFORM_API int GetWindowText(HWND window, char* buffer, int size);
PLATFORM_API int GetWindowTextLength(HWND window);

// Dialog-item helpers.
PLATFORM_API LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam,
                                        LPARAM lParam);
PLATFORM_API BOOL SetDlgItemText(HWND dialog, int id, const char* text);
PLATFORM_API UINT GetDlgItemText(HWND dialog, int id, char* buffer, int size);
PLATFORM_API BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned);
PLATFORM_API UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned);
PLATFORM_API BOOL CheckDlgButton(HWND dialog, int id, UINT check);
PLATFORM_API UINT IsDlgButtonChecked(HWND dialog, int id);
PLATFORM_API BOOL CheckRadioButton(HWND dialog, int firstId, int lastId, int checkId);
PLATFORM_API BOOL EndDialog(HWND dialog, INT_PTR result);

// Errors of the last failing call (Win32 GetLastError).
inline constexpr DWORD ERROR_SUCCESS = 0;
inline constexpr DWORD ERROR_FILE_NOT_FOUND = 2;
inline constexpr DWORD ERROR_ACCESS_DENIED = 5;
inline constexpr DWORD ERROR_INVALID_HANDLE = 6;
inline constexpr DWORD ERROR_NOT_ENOUGH_MEMORY = 8;
inline constexpr DWORD ERROR_WRITE_FAULT = 29;
inline constexpr DWORD ERROR_INVALID_PARAMETER = 87;
inline constexpr DWORD ERROR_RESOURCE_NAME_NOT_FOUND = 1814;
inline constexpr DWORD ERROR_RESOURCE_TYPE_NOT_FOUND = 1813;
inline constexpr DWORD ERROR_CLIPBOARD_NOT_OPEN = 1418;
PLATFORM_API DWORD GetLastError();
PLATFORM_API void SetLastError(DWORD error);
