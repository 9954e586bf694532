// Graphics: device contexts, device capabilities, fonts and the graphics
// objects (Win32-style global functions).
//
// Device contexts belong to a window (GetDC: its client area; GetWindowDC:
// the whole window, origin at its top-left corner), to the screen (GetDC of
// no window) or to memory (CreateCompatibleDC, holding a selected bitmap).
// Every GetDC and GetWindowDC makes a fresh context with the defaults: the
// system font, a black 1-pixel solid pen, a white brush, black text on an
// opaque white background, TA_LEFT | TA_TOP, no clip, BLACKONWHITE, current
// position (0, 0); a memory context also holds a 1 x 1 stock bitmap until
// one is selected. Nothing selected survives ReleaseDC.
//
// Fonts are descriptions (LOGFONT) with no glyphs; DescribeFont renders one
// as readable text. Text widths follow one rule (GetTextExtentPoint32): each
// character is the font's average character width (tmAveCharWidth of
// GetTextMetrics) wide; a tab in TabbedTextOut advances to the next tab stop.
//
// Nothing is rasterised: what is drawn on a window's context is recorded for
// that window, in order, in the window's pixels (see DrawingRecord below);
// drawing on a memory or screen context is not recorded.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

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

// Background modes, text alignment, raster operations, stretch modes, pen
// styles, polygon fill modes, region kinds, edges.
inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;
inline constexpr UINT TA_NOUPDATECP = 0;
inline constexpr UINT TA_UPDATECP = 1;
inline constexpr UINT TA_LEFT = 0;
inline constexpr UINT TA_RIGHT = 2;
inline constexpr UINT TA_CENTER = 6;
inline constexpr UINT TA_TOP = 0;
inline constexpr UINT TA_BOTTOM = 8;
inline constexpr UINT TA_BASELINE = 24;
inline constexpr UINT GDI_ERROR = 0xFFFFFFFFu;
inline constexpr COLORREF CLR_INVALID = 0xFFFFFFFFu;
inline constexpr DWORD SRCCOPY = 0x00CC0020;
inline constexpr int BLACKONWHITE = 1;
inline constexpr int WHITEONBLACK = 2;
inline constexpr int COLORONCOLOR = 3;
inline constexpr int HALFTONE = 4;
inline constexpr int PS_SOLID = 0;
inline constexpr int PS_DASH = 1;
inline constexpr int PS_DOT = 2;
inline constexpr int PS_NULL = 5;
inline constexpr int ALTERNATE = 1;
inline constexpr int WINDING = 2;
inline constexpr int RGN_ERROR = 0;
inline constexpr int NULLREGION = 1;
inline constexpr int SIMPLEREGION = 2;
inline constexpr int COMPLEXREGION = 3;
inline constexpr UINT BDR_RAISEDOUTER = 0x0001;
inline constexpr UINT BDR_SUNKENOUTER = 0x0002;
inline constexpr UINT BDR_RAISEDINNER = 0x0004;
inline constexpr UINT BDR_SUNKENINNER = 0x0008;
inline constexpr UINT EDGE_RAISED = BDR_RAISEDOUTER | BDR_RAISEDINNER;
inline constexpr UINT EDGE_SUNKEN = BDR_SUNKENOUTER | BDR_SUNKENINNER;
inline constexpr UINT EDGE_ETCHED = BDR_SUNKENOUTER | BDR_RAISEDINNER;
inline constexpr UINT EDGE_BUMP = BDR_RAISEDOUTER | BDR_SUNKENINNER;
inline constexpr UINT BF_LEFT = 0x0001;
inline constexpr UINT BF_TOP = 0x0002;
inline constexpr UINT BF_RIGHT = 0x0004;
inline constexpr UINT BF_BOTTOM = 0x0008;
inline constexpr UINT BF_RECT = BF_LEFT | BF_TOP | BF_RIGHT | BF_BOTTOM;

// Device contexts.
PLATFORM_API HDC GetDC(HWND window);        // null window: the screen
PLATFORM_API HDC GetWindowDC(HWND window);  // the whole window, frame included
PLATFORM_API int ReleaseDC(HWND window, HDC dc);
PLATFORM_API HDC CreateCompatibleDC(HDC dc);
PLATFORM_API BOOL DeleteDC(HDC dc);
PLATFORM_API int GetDeviceCaps(HDC dc, int index);
PLATFORM_API HWND WindowFromDC(HDC dc);

// Objects. SelectObject takes fonts, pens, brushes, bitmaps (memory
// contexts only) and regions, and answers the object it replaced; a region
// is selected as SelectClipRgn does and the answer is its kind (as a handle
// value, as in Win32). DeleteObject refuses an object that a context still
// has selected, and stock objects.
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

// Text measures by the width rule above.
PLATFORM_API BOOL GetTextExtentPoint32(HDC dc, const char* text, int count, SIZE* size);

// Colours: the screen is a true-colour device, so every colour is its own
// nearest colour.
PLATFORM_API COLORREF GetNearestColor(HDC dc, COLORREF color);

// The background colour of a device context (white at first);
// CLR_INVALID for a bad device context. SetBkColor is below.
PLATFORM_API COLORREF GetBkColor(HDC dc);

// Pens, brushes, regions.
PLATFORM_API HPEN CreatePen(int style, int width, COLORREF color);
PLATFORM_API HBRUSH CreateSolidBrush(COLORREF color);
// A polygon region of `count` points (at least 3), copied.
PLATFORM_API HRGN CreatePolygonRgn(const POINT* points, int count, int fillMode);
// Copies the region as the context's clip; a null region removes the clip.
// Answers the kind of the new clip (NULLREGION without one), RGN_ERROR for a
// bad context or region.
PLATFORM_API int SelectClipRgn(HDC dc, HRGN region);

// Context attributes; each answers the previous value.
PLATFORM_API COLORREF SetTextColor(HDC dc, COLORREF color);
PLATFORM_API COLORREF SetBkColor(HDC dc, COLORREF color);
PLATFORM_API int SetBkMode(HDC dc, int mode);
PLATFORM_API UINT SetTextAlign(HDC dc, UINT align);
PLATFORM_API int SetStretchBltMode(HDC dc, int mode);
PLATFORM_API BOOL MoveToEx(HDC dc, int x, int y, POINT* previous);
// The default mapping mode: device and logical units are the same.
PLATFORM_API BOOL DPtoLP(HDC dc, POINT* points, int count);
PLATFORM_API BOOL LPtoDP(HDC dc, POINT* points, int count);

// Drawing. With TA_UPDATECP, TextOut and TabbedTextOut draw at the current
// position and move it right by the text's width. TabbedTextOut answers
// MAKELONG(width, height); with no tab stops a tab is 8 average character
// widths, with one it is that distance, with several each tab goes to the
// next stop (measured from tabOrigin) beyond the text's current x.
PLATFORM_API int FillRect(HDC dc, const RECT* rect, HBRUSH brush);
PLATFORM_API BOOL TextOut(HDC dc, int x, int y, const char* text, int count);
PLATFORM_API LONG TabbedTextOut(HDC dc, int x, int y, const char* text, int count, int tabCount,
                                const int* tabStops, int tabOrigin);
PLATFORM_API BOOL InvertRect(HDC dc, const RECT* rect);
PLATFORM_API BOOL DrawFocusRect(HDC dc, const RECT* rect);
PLATFORM_API BOOL DrawEdge(HDC dc, RECT* rect, UINT edge, UINT flags);
PLATFORM_API BOOL LineTo(HDC dc, int x, int y);
// Copies from the bitmap selected into the memory context `source`.
PLATFORM_API BOOL BitBlt(HDC dc, int x, int y, int width, int height, HDC source, int sourceX,
                         int sourceY, DWORD rop);
PLATFORM_API BOOL StretchBlt(HDC dc, int x, int y, int width, int height, HDC source, int sourceX,
                             int sourceY, int sourceWidth, int sourceHeight, DWORD rop);
inline BOOL TextOutA(HDC dc, int x, int y, const char* text, int count) {
  return TextOut(dc, x, y, text, count);
}
inline LONG TabbedTextOutA(HDC dc, int x, int y, const char* text, int count, int tabCount,
                           const int* tabStops, int tabOrigin) {
  return TabbedTextOut(dc, x, y, text, count, tabCount, tabStops, tabOrigin);
}
inline BOOL GetTextExtentPoint32A(HDC dc, const char* text, int count, SIZE* size) {
  return GetTextExtentPoint32(dc, text, count, size);
}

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

// How many graphics objects (fonts, bitmaps, pens, brushes, regions) and
// device contexts are alive: tests use it to find leaks of the code under
// test.
PLATFORM_API int LiveGdiObjectCount();
PLATFORM_API int LiveDCCount();

// One drawing operation on a window's context, in the window's pixels
// (client area; `wholeWindow` when it was drawn through GetWindowDC, whose
// origin is the window's top-left corner).
struct DrawingRecord {
  enum class Kind { Fill, Text, Invert, FocusRect, Edge, Line, Blit };
  Kind kind = Kind::Fill;
  HWND window = nullptr;
  bool wholeWindow = false;
  RECT rect{};          // Fill, Invert, FocusRect, Edge; Blit: the destination
  COLORREF color = 0;   // Fill: the brush; Text: the text colour; Line: the pen
  // Text.
  POINT at{};           // where the text starts (after alignment)
  std::string text;
  std::string font;     // DescribeFont of the selected font
  bool opaque = true;   // background mode OPAQUE ...
  COLORREF background = 0;  // ... with this colour
  bool tabbed = false;  // TabbedTextOut: the stops and origin
  std::vector<int> tabStops;
  int tabOrigin = 0;
  // Line.
  POINT from{};
  POINT to{};
  int penWidth = 1;
  int penStyle = PS_SOLID;
  // Blit.
  bool stretched = false;
  SIZE source{};        // the source area's size
  std::string bitmap;   // the source bitmap's resource: "#104", "OBM#32759", "" when not a resource
  DWORD rop = SRCCOPY;
  int stretchMode = BLACKONWHITE;
  // Edge.
  UINT edge = 0;
  UINT edgeFlags = 0;
  // The clip polygon in force (Fill, Text, Line, Blit, ...), empty without one.
  std::vector<POINT> clip;
};

// How many records a window keeps until they are taken: the newest. A
// window drawn again and again and never looked at (a thousand repaints of
// a list) keeps at most this many; the older ones are let go and counted.
inline constexpr std::size_t kDrawingRecordLimit = 32768;

// The records drawn on a window since the last call, in order, and forgets
// them; with children, also those of its descendants, in the order drawn.
// Each window gives its newest kDrawingRecordLimit records; *dropped (when
// given) is how many older ones the windows let go since they were last
// taken. Records of a destroyed window are dropped with it.
PLATFORM_API std::vector<DrawingRecord> TakeDrawing(HWND window, bool withChildren = false,
                                                    std::size_t* dropped = nullptr);

// One line for a record, without the window:
//   fill (0,0)-(100,16) colour FFFFFF
//   text (1,1) "Note\t1" font "Helv" -8 colour 000000 tabs 0,120,180,240 origin 0
//   invert (0,0)-(100,16)
//   focus (0,0)-(100,16)
//   edge (2,0)-(598,4) etched top
//   line (100,100)-(110,104) width 3 colour 000000
//   bitblt 32x32 to (583,-1) bitmap #104 clip polygon (582,-2) (582,35) ...
//   stretchblt 32x32 to (292,0) 16x16 bitmap #104
// Text: " transparent" after the colour when the background mode is
// TRANSPARENT, else nothing (opaque on the context's background colour
// prints " on RRGGBB" when it is not white). Records drawn through a
// whole-window context end with " (window)".
PLATFORM_API std::string FormatDrawing(const DrawingRecord& record);

}  // namespace platform
