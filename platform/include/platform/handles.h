// Handle types of the platform layer.
//
// Every handle is an opaque, pointer-sized value owned by the platform
// library. The host interface and the plug-ins only pass them along; the
// platform library is the one place that looks inside. Handle values are
// never dereferenced by anyone: a destroyed object's handle is never reused,
// so a stale handle is simply an invalid one (IsWindow answers false).
//
// The graphics object handles (fonts, bitmaps, pens, brushes, regions)
// convert implicitly to HGDIOBJ, as the Win32 ones do, so that
// DeleteObject(font) and SelectObject(dc, bitmap) read naturally.
#pragma once

#include <cstdint>

struct PlatformWindow;
struct PlatformModule;
struct PlatformCursor;
struct PlatformDC;
struct PlatformMenu;
struct PlatformGlobal;
struct PlatformGdiObject {};
struct PlatformBitmap : PlatformGdiObject {};
struct PlatformFont : PlatformGdiObject {};
struct PlatformPen : PlatformGdiObject {};
struct PlatformBrush : PlatformGdiObject {};
struct PlatformRegion : PlatformGdiObject {};

using HWND = PlatformWindow*;
using HINSTANCE = PlatformModule*;
using HMODULE = PlatformModule*;
using HBITMAP = PlatformBitmap*;
using HCURSOR = PlatformCursor*;
using HFONT = PlatformFont*;
using HPEN = PlatformPen*;
using HBRUSH = PlatformBrush*;
using HDC = PlatformDC*;
using HMENU = PlatformMenu*;
using HGDIOBJ = PlatformGdiObject*;
using HGLOBAL = PlatformGlobal*;
using HRGN = PlatformRegion*;

using BOOL = std::int32_t;
using UINT = std::uint32_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using LONG = std::int32_t;
using COLORREF = std::uint32_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
