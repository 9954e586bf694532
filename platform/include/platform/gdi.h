// Graphics: device contexts, device capabilities, fonts and the graphics
// objects (Win32-style global functions).
//
// Device contexts belong to a window (GetDC) or to the screen (GetDC of no
// window). Fonts are descriptions (LOGFONT) with no glyphs; DescribeFont
// renders one as readable text for transcripts and tests. Later issues add
// the drawing operations, recorded per device context.
#pragma once

#include <string>

#include "platform/api.h"
#include "platform/types.h"

// GetDeviceCaps indexes.
inline constexpr int HORZSIZE = 4;
inline constexpr int VERTSIZE = 6;
inline constexpr int HORZRES = 8;
inline constexpr int VERTRES = 10;
inline constexpr int BITSPIXEL = 12;
inline constexpr int PLANES = 14;
inline constexpr int NUMCOLORS = 24;
inline constexpr int LOGPIXELSX = 88;
inline constexpr int LOGPIXELSY = 90;

// Font weights, character sets, precisions, qualities, pitches, families.
inline constexpr int FW_DONTCARE = 0;
inline constexpr int FW_THIN = 100;
inline constexpr int FW_LIGHT = 300;
inline constexpr int FW_NORMAL = 400;
inline constexpr int FW_MEDIUM = 500;
inline constexpr int FW_SEMIBOLD = 600;
inline constexpr int FW_BOLD = 700;
inline constexpr BYTE ANSI_CHARSET = 0;
inline constexpr BYTE DEFAULT_CHARSET = 1;
inline constexpr BYTE SYMBOL_CHARSET = 2;
inline constexpr BYTE OEM_CHARSET = 255;
inline constexpr BYTE OUT_DEFAULT_PRECIS = 0;
inline constexpr BYTE CLIP_DEFAULT_PRECIS = 0;
inline constexpr BYTE DEFAULT_QUALITY = 0;
inline constexpr BYTE DRAFT_QUALITY = 1;
inline constexpr BYTE PROOF_QUALITY = 2;
inline constexpr BYTE DEFAULT_PITCH = 0;
inline constexpr BYTE FIXED_PITCH = 1;
inline constexpr BYTE VARIABLE_PITCH = 2;
inline constexpr BYTE FF_DONTCARE = 0x00;
inline constexpr BYTE FF_ROMAN = 0x10;
inline constexpr BYTE FF_SWISS = 0x20;
inline constexpr BYTE FF_MODERN = 0x30;
inline constexpr BYTE FF_SCRIPT = 0x40;
inline constexpr BYTE FF_DECORATIVE = 0x50;

// Device contexts.
PLATFORM_API HDC GetDC(HWND window);  // null window: the screen
PLATFORM_API int ReleaseDC(HWND window, HDC dc);
PLATFORM_API HDC CreateCompatibleDC(HDC dc);
PLATFORM_API BOOL DeleteDC(HDC dc);
PLATFORM_API int GetDeviceCaps(HDC dc, int index);
PLATFORM_API HWND WindowFromDC(HDC dc);

// Objects. A device context starts with the system font selected.
PLATFORM_API HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
PLATFORM_API BOOL DeleteObject(HGDIOBJ object);
PLATFORM_API int GetObject(HGDIOBJ object, int size, void* buffer);
inline int GetObjectA(HGDIOBJ object, int size, void* buffer) {
  return GetObject(object, size, buffer);
}

// Fonts.
PLATFORM_API HFONT CreateFont(int height, int width, int escapement, int orientation,
                              int weight, DWORD italic, DWORD underline, DWORD strikeOut,
                              DWORD charSet, DWORD outPrecision, DWORD clipPrecision,
                              DWORD quality, DWORD pitchAndFamily, const char* faceName);
PLATFORM_API HFONT CreateFontIndirect(const LOGFONT* font);
PLATFORM_API BOOL GetTextMetrics(HDC dc, TEXTMETRIC* metrics);

// Colours: the screen is a true-colour device, so every colour is its own
// nearest colour.
PLATFORM_API COLORREF GetNearestColor(HDC dc, COLORREF color);

// The background colour of a device context (white at first); SetBkColor
// answers the previous one, CLR_INVALID for a bad device context.
inline constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;
PLATFORM_API COLORREF SetBkColor(HDC dc, COLORREF color);
PLATFORM_API COLORREF GetBkColor(HDC dc);

// Win32's MulDiv: a * b / c rounded half away from zero, -1 when c is 0.
PLATFORM_API int MulDiv(int a, int b, int c);

namespace platform {

// A readable description of a font: the face in double quotes, the height
// and, when set, the width, weight and the words bold, italic, underline,
// strikeout, e.g. "Helv" -8  or  "MS Sans Serif" -11 bold. "(none)" for
// a null or deleted font.
PLATFORM_API std::string DescribeFont(HFONT font);

// The font a device context has selected.
PLATFORM_API HFONT CurrentFont(HDC dc);

// How many graphics objects (fonts, bitmaps, ...) and device contexts are
// alive: tests use it to find leaks of the code under test.
PLATFORM_API int LiveGdiObjectCount();
PLATFORM_API int LiveDCCount();

}  // namespace platform
