// Device contexts, device capabilities, fonts and the graphics objects.
//
// Fonts have no glyphs here: text metrics are a model of a proportional
// font. A font of character height h (the negative lfHeight) has the cell
// height h + h / 5 (rounded) and the average width 6/13 of the cell height
// (so 8-point "MS Sans Serif" at 96 dots per inch, -11, gives 13 by 6).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "internal.h"
#include "platform/gdi.h"

namespace platform::internal {

namespace {

// A stock object, made on first use and never deleted.
template <typename Handle>
Handle Stock(Handle& slot, GdiObject object) {
  // The first call registers the object, marked stock, under a new handle and stores the handle in
  // the slot; later calls return the slot and ignore the object passed. The stock mark makes
  // DeleteObject refuse it and LiveGdiObjectCount skip it.
  if (slot == nullptr) {
    object.stock = true;
    Handle handle = MakeHandle<Handle>();
    Live().gdiObjects[HandleKey(handle)] = std::make_unique<GdiObject>(std::move(object));
    slot = handle;
  }
  return slot;
}

// A positive height is a cell height in GetTextMetrics, so this font measures 16 high with an
// average width of (96 + 6) / 13 = 7.
HFONT SystemFont() {
  GdiObject font;
  font.kind = GdiKind::Font;
  font.font.lfHeight = 16;
  font.font.lfWeight = FW_BOLD;
  std::snprintf(font.font.lfFaceName, LF_FACESIZE, "%s", "System");
  return Stock(Live().systemFont, std::move(font));
}

HPEN BlackPen() {
  GdiObject pen;
  pen.kind = GdiKind::Pen;
  pen.color = RGB(0, 0, 0);
  return Stock(Live().stockPen, std::move(pen));
}

HBRUSH WhiteBrush() {
  GdiObject brush;
  brush.kind = GdiKind::Brush;
  brush.color = RGB(255, 255, 255);
  return Stock(Live().stockBrush, std::move(brush));
}

// What a memory context holds before a bitmap is selected: 1 x 1, one bit.
HBITMAP DefaultBitmap() {
  GdiObject bitmap;
  bitmap.kind = GdiKind::Bitmap;
  bitmap.bitmap.width = 1;
  bitmap.bitmap.height = 1;
  bitmap.bitmap.bitsPerPixel = 1;
  return Stock(Live().stockBitmap, std::move(bitmap));
}

// Every new context starts with the stock font, black pen and white brush, and a memory context
// with the 1 x 1 bitmap. An owned context, from GetDC or GetWindowDC, is ended by ReleaseDC; any
// other is ended by DeleteDC.
HDC NewDC(HWND window, bool memory, bool owned, bool wholeWindow = false) {
  auto dc = std::make_unique<DeviceContext>();
  dc->window = window;
  dc->memory = memory;
  dc->owned = owned;
  dc->wholeWindow = wholeWindow;
  dc->font = SystemFont();
  dc->pen = BlackPen();
  dc->brush = WhiteBrush();
  if (memory) dc->bitmap = DefaultBitmap();
  HDC handle = MakeHandle<HDC>();
  Live().dcs[HandleKey(handle)] = std::move(dc);
  return handle;
}

// Scans every live context; DeleteObject uses it to refuse an object that is still selected
// somewhere.
bool SelectedAnywhere(HGDIOBJ object) {
  for (const auto& [key, dc] : Live().dcs) {
    if (dc->font == object || dc->bitmap == object || dc->pen == object || dc->brush == object) {
      return true;
    }
  }
  return false;
}

}  // namespace

}  // namespace platform::internal

using namespace platform::internal;

// Rounds half away from zero by adding half the divisor to the magnitude: MulDiv(7, 1, 2) gives 8
// / 2 = 4, and MulDiv(-7, 1, 2) gives -4. The product is formed in 64 bits; a zero divisor or a
// result outside 32 bits gives -1.
int MulDiv(int a, int b, int c) {
  if (c == 0) return -1;
  long long product = static_cast<long long>(a) * b;
  long long half = (c < 0 ? -static_cast<long long>(c) : c) / 2;
  bool negative = (product < 0) != (c < 0);
  long long magnitude = (product < 0 ? -product : product) + half;
  long long quotient = magnitude / (c < 0 ? -static_cast<long long>(c) : c);
  long long result = negative ? -quotient : quotient;
  if (result > INT32_MAX || result < INT32_MIN) return -1;
  return static_cast<int>(result);
}

// A null window is accepted here, as a screen context; GetWindowDC needs a real window.
HDC GetDC(HWND window) {
  if (window != nullptr && FindWindow(window) == nullptr) {
    SetError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  return NewDC(window, false, true);
}

HDC GetWindowDC(HWND window) {
  if (FindWindow(window) == nullptr) {
    SetError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  return NewDC(window, false, true, true);
}

// The window argument is not checked; only owned contexts can be released.
int ReleaseDC(HWND /*window*/, HDC dc) {
  DeviceContext* context = FindDC(dc);
  if (context == nullptr || !context->owned) return 0;
  Live().dcs.erase(HandleKey(dc));
  return 1;
}

HDC CreateCompatibleDC(HDC dc) {
  // A null source is accepted. The new context has no window, so what is drawn into it is never
  // recorded.
  if (dc != nullptr && FindDC(dc) == nullptr) return nullptr;
  return NewDC(nullptr, true, false);
}

BOOL DeleteDC(HDC dc) {
  DeviceContext* context = FindDC(dc);
  if (context == nullptr || context->owned) return FALSE;
  Live().dcs.erase(HandleKey(dc));
  return TRUE;
}

HWND WindowFromDC(HDC dc) {
  DeviceContext* context = FindDC(dc);
  return context != nullptr ? context->window : nullptr;
}

int GetDeviceCaps(HDC dc, int index) {
  if (FindDC(dc) == nullptr) return 0;
  const LiveState& live = Live();
  switch (index) {
    case LOGPIXELSX: return live.dpiX;
    case LOGPIXELSY: return live.dpiY;
    case HORZRES: return live.screenWidth;
    case VERTRES: return live.screenHeight;
    // Millimetres from pixels: 1920 pixels at 96 dots per inch gives 1920 * 254 / 960 = 508.
    case HORZSIZE: return ::MulDiv(live.screenWidth, 254, live.dpiX * 10);
    case VERTSIZE: return ::MulDiv(live.screenHeight, 254, live.dpiY * 10);
    case BITSPIXEL: return 24;
    case PLANES: return 1;
    case NUMCOLORS: return -1;
    default: return 0;
  }
}

// Swaps the slot that matches the object's kind and returns the handle it held. A bitmap goes only
// into a memory context; elsewhere the answer is null, with no error set.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
  DeviceContext* context = FindDC(dc);
  GdiObject* selected = FindGdiObject(object);
  if (context == nullptr || selected == nullptr) {
    SetError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  HGDIOBJ previous = nullptr;
  switch (selected->kind) {
    case GdiKind::Font:
      previous = context->font;
      context->font = object;
      break;
    case GdiKind::Bitmap:
      if (!context->memory) return nullptr;
      previous = context->bitmap;
      context->bitmap = object;
      break;
    case GdiKind::Pen:
      previous = context->pen;
      context->pen = object;
      break;
    case GdiKind::Brush:
      previous = context->brush;
      context->brush = object;
      break;
    case GdiKind::Region:
      // Win32 answers the region's kind in the handle's place.
      return reinterpret_cast<HGDIOBJ>(
          static_cast<std::uintptr_t>(::SelectClipRgn(dc, static_cast<HRGN>(object))));
  }
  return previous;
}

BOOL DeleteObject(HGDIOBJ object) {
  GdiObject* found = FindGdiObject(object);
  // Unknown handles, stock objects and objects still selected in any context are refused.
  if (found == nullptr || found->stock || SelectedAnywhere(object)) return FALSE;
  Live().gdiObjects.erase(HandleKey(object));
  return TRUE;
}

// A null buffer asks for the size. Otherwise at most `size` bytes are copied, so a short buffer
// gets the leading part; kinds other than font and bitmap give 0.
int GetObject(HGDIOBJ object, int size, void* buffer) {
  GdiObject* found = FindGdiObject(object);
  if (found == nullptr) return 0;
  if (found->kind == GdiKind::Font) {
    if (buffer == nullptr) return sizeof(LOGFONT);
    int count = std::min<int>(size, sizeof(LOGFONT));
    if (count <= 0) return 0;
    std::memcpy(buffer, &found->font, static_cast<std::size_t>(count));
    return count;
  }
  if (found->kind == GdiKind::Bitmap) {
    if (buffer == nullptr) return sizeof(BITMAP);
    BITMAP info{};
    info.bmWidth = found->bitmap.width;
    info.bmHeight = found->bitmap.height;
    info.bmPlanes = 1;
    info.bmBitsPixel = static_cast<WORD>(found->bitmap.bitsPerPixel);
    // Rows are padded to a whole 16-bit word: width 5 at 24 bits is 120 bits, (120 + 15) / 16 = 8
    // words, which is 16 bytes.
    info.bmWidthBytes = ((found->bitmap.width * found->bitmap.bitsPerPixel + 15) / 16) * 2;
    int count = std::min<int>(size, sizeof(BITMAP));
    if (count <= 0) return 0;
    std::memcpy(buffer, &info, static_cast<std::size_t>(count));
    return count;
  }
  return 0;
}

HFONT CreateFontIndirect(const LOGFONT* font) {
  if (font == nullptr) {
    SetError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  auto object = std::make_unique<GdiObject>();
  object->kind = GdiKind::Font;
  object->font = *font;
  // The face name is terminated even when the caller's name was not.
  object->font.lfFaceName[LF_FACESIZE - 1] = '\0';
  HFONT handle = MakeHandle<HFONT>();
  Live().gdiObjects[HandleKey(handle)] = std::move(object);
  return handle;
}

HFONT CreateFont(int height, int width, int escapement, int orientation, int weight,
                 DWORD italic, DWORD underline, DWORD strikeOut, DWORD charSet,
                 DWORD outPrecision, DWORD clipPrecision, DWORD quality, DWORD pitchAndFamily,
                 const char* faceName) {
  LOGFONT font{};
  font.lfHeight = height;
  font.lfWidth = width;
  font.lfEscapement = escapement;
  font.lfOrientation = orientation;
  font.lfWeight = weight;
  font.lfItalic = static_cast<BYTE>(italic);
  font.lfUnderline = static_cast<BYTE>(underline);
  font.lfStrikeOut = static_cast<BYTE>(strikeOut);
  font.lfCharSet = static_cast<BYTE>(charSet);
  font.lfOutPrecision = static_cast<BYTE>(outPrecision);
  font.lfClipPrecision = static_cast<BYTE>(clipPrecision);
  font.lfQuality = static_cast<BYTE>(quality);
  font.lfPitchAndFamily = static_cast<BYTE>(pitchAndFamily);
  // snprintf cuts a long face name to LF_FACESIZE - 1 characters.
  std::snprintf(font.lfFaceName, LF_FACESIZE, "%s", faceName != nullptr ? faceName : "");
  return ::CreateFontIndirect(&font);
}

// A negative height is the character height: -11 gives leading (11 + 2) / 5 = 2, cell 13, ascent
// 11, descent 2 and average width (78 + 6) / 13 = 6. A positive height is the cell itself (0 is
// taken as 16), with leading (cell + 3) / 6. A context whose font is not found is measured as
// height 16.
BOOL GetTextMetrics(HDC dc, TEXTMETRIC* metrics) {
  DeviceContext* context = FindDC(dc);
  if (context == nullptr || metrics == nullptr) return FALSE;
  GdiObject* font = FindGdiObject(context->font);
  LONG height = font != nullptr ? font->font.lfHeight : 16;
  LONG cell = 0;
  LONG leading = 0;
  if (height < 0) {
    leading = (-height + 2) / 5;
    cell = -height + leading;
  } else {
    cell = height == 0 ? 16 : height;
    leading = (cell + 3) / 6;
  }
  *metrics = TEXTMETRIC{};
  metrics->tmHeight = cell;
  metrics->tmAscent = cell - cell / 5;
  metrics->tmDescent = cell / 5;
  metrics->tmInternalLeading = leading;
  metrics->tmExternalLeading = 0;
  metrics->tmAveCharWidth = (cell * 6 + 6) / 13;
  metrics->tmMaxCharWidth = metrics->tmAveCharWidth * 2;
  // A weight of 0 is reported as FW_NORMAL.
  metrics->tmWeight = font != nullptr && font->font.lfWeight != 0 ? font->font.lfWeight : FW_NORMAL;
  return TRUE;
}

COLORREF GetNearestColor(HDC dc, COLORREF color) {
  // Every 24-bit colour is matched exactly; only the top byte is cleared. An unknown context gives
  // the all-ones value.
  if (FindDC(dc) == nullptr) return 0xFFFFFFFFu;
  return color & 0x00FFFFFFu;
}

namespace platform {

// Gives the quoted face name and lfHeight, then the width when set, and "bold" from FW_BOLD up.
// Other weights give their number, except 0 and FW_NORMAL, which add nothing; the style words
// follow in a fixed order.
std::string DescribeFont(HFONT font) {
  GdiObject* object = FindGdiObject(font);
  if (object == nullptr || object->kind != GdiKind::Font) return "(none)";
  const LOGFONT& f = object->font;
  std::string text = QuoteText(f.lfFaceName) + " " + std::to_string(f.lfHeight);
  if (f.lfWidth != 0) text += " width " + std::to_string(f.lfWidth);
  if (f.lfWeight >= FW_BOLD) {
    text += " bold";
  } else if (f.lfWeight != FW_DONTCARE && f.lfWeight != FW_NORMAL) {
    text += " weight " + std::to_string(f.lfWeight);
  }
  if (f.lfItalic) text += " italic";
  if (f.lfUnderline) text += " underline";
  if (f.lfStrikeOut) text += " strikeout";
  return text;
}

HFONT CurrentFont(HDC dc) {
  DeviceContext* context = FindDC(dc);
  return context != nullptr ? static_cast<HFONT>(context->font) : nullptr;
}

// Stock objects, made once and never deleted, are not counted.
int LiveGdiObjectCount() {
  int count = 0;
  for (const auto& [key, object] : Live().gdiObjects) {
    if (!object->stock) ++count;
  }
  return count;
}

// Counts every context, window and memory ones alike.
int LiveDCCount() { return static_cast<int>(Live().dcs.size()); }

}  // namespace platform
