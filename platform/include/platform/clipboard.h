// The clipboard and global memory blocks, Win32-style.
//
// The clipboard is opened by one owner window at a time: OpenClipboard
// fails while another window holds it open. EmptyClipboard frees the data
// and makes the opener the clipboard's owner. SetClipboardData takes the
// global memory block: the clipboard frees it when it is emptied.
#pragma once

#include <cstddef>
#include <string>

#include "platform/api.h"
#include "platform/types.h"

inline constexpr UINT CF_TEXT = 1;

inline constexpr UINT GMEM_FIXED = 0x0000;
inline constexpr UINT GMEM_MOVEABLE = 0x0002;
inline constexpr UINT GMEM_ZEROINIT = 0x0040;
inline constexpr UINT GHND = GMEM_MOVEABLE | GMEM_ZEROINIT;
inline constexpr UINT GPTR = GMEM_FIXED | GMEM_ZEROINIT;

// Blocks are always zero-filled. GlobalLock answers the block's bytes (null
// for an invalid handle); the bytes stay in place until the block is freed.
PLATFORM_API HGLOBAL GlobalAlloc(UINT flags, std::size_t size);
PLATFORM_API void* GlobalLock(HGLOBAL block);
PLATFORM_API BOOL GlobalUnlock(HGLOBAL block);  // TRUE while still locked
PLATFORM_API HGLOBAL GlobalFree(HGLOBAL block);  // null on success
PLATFORM_API std::size_t GlobalSize(HGLOBAL block);

PLATFORM_API BOOL OpenClipboard(HWND owner);
PLATFORM_API BOOL EmptyClipboard();
PLATFORM_API HGLOBAL SetClipboardData(UINT format, HGLOBAL block);
PLATFORM_API HGLOBAL GetClipboardData(UINT format);
PLATFORM_API BOOL IsClipboardFormatAvailable(UINT format);
PLATFORM_API BOOL CloseClipboard();
PLATFORM_API HWND GetClipboardOwner();
PLATFORM_API HWND GetOpenClipboardWindow();

namespace platform {
// The clipboard's CF_TEXT data up to its first zero byte, or "" without any.
PLATFORM_API std::string ClipboardText();
// Whether the clipboard holds CF_TEXT data (an empty text included).
PLATFORM_API bool ClipboardHasText();

// Test hook: makes the GlobalAlloc after `count` more successful ones answer
// null (ERROR_NOT_ENOUGH_MEMORY), and every one after it too; -1 (the
// default, also after ResetForTest) never fails.
PLATFORM_API void FailGlobalAllocsAfter(int count);
}  // namespace platform
