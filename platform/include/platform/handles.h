// Handle types of the platform layer.
//
// Every handle is an opaque, pointer-sized value owned by the platform
// library. The host interface and the plug-ins only pass them along; the
// platform library is the one place that looks inside.
#pragma once

#include <cstdint>

struct PlatformWindow;
struct PlatformModule;
struct PlatformBitmap;
struct PlatformCursor;
struct PlatformFont;
struct PlatformDC;
struct PlatformMenu;
struct PlatformGdiObject;
struct PlatformGlobal;
struct PlatformRegion;

using HWND = PlatformWindow*;
using HINSTANCE = PlatformModule*;
using HMODULE = PlatformModule*;
using HBITMAP = PlatformBitmap*;
using HCURSOR = PlatformCursor*;
using HFONT = PlatformFont*;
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
