// Graphics objects of the class library: CGdiObject, CFont, CBitmap, CPen,
// CBrush, CRgn and the device context object CDC.
//
// A CGdiObject owns its handle: DeleteObject (or the destructor) deletes it.
#pragma once

#include "platform/api.h"
#include "platform/gdi.h"
#include "platform/module.h"
#include "platform/resources.h"
#include "platform/types.h"

// The copy operations are deleted because each object owns its handle: two copies would both
// delete the same handle, once in each destructor.
class PLATFORM_API CGdiObject {
 public:
  CGdiObject() = default;
  CGdiObject(const CGdiObject&) = delete;
  CGdiObject& operator=(const CGdiObject&) = delete;
  virtual ~CGdiObject();

  // This is the owned handle, and it is null while the object holds nothing. It is public, so code
  // that writes it directly goes around Attach.
  HGDIOBJ m_hObject = nullptr;

  HGDIOBJ GetSafeHandle() const { return m_hObject; }
  BOOL Attach(HGDIOBJ object);
  HGDIOBJ Detach();
  // This deletes the owned handle, which is the same work the destructor does. Call it explicitly
  // when the handle must be gone before the object goes out of scope.
  BOOL DeleteObject();
  int GetObject(int size, void* buffer) const;
};

class PLATFORM_API CFont : public CGdiObject {
 public:
  BOOL CreateFont(int height, int width, int escapement, int orientation, int weight,
                  BYTE italic, BYTE underline, BYTE strikeOut, BYTE charSet,
                  BYTE outPrecision, BYTE clipPrecision, BYTE quality, BYTE pitchAndFamily,
                  const char* faceName);
  BOOL CreateFontIndirect(const LOGFONT* font);
  int GetLogFont(LOGFONT* font) const;
  // The static_cast from HGDIOBJ to HFONT is unchecked. It is valid because PlatformFont derives
  // from PlatformGdiObject, but it gives a handle of the wrong type if a CFont was made to hold
  // some other kind of object.
  HFONT GetHandle() const { return static_cast<HFONT>(m_hObject); }
  operator HFONT() const { return GetHandle(); }
};

class PLATFORM_API CBitmap : public CGdiObject {
 public:
  // From the resources of the calling module.
  BOOL LoadBitmap(UINT id) { return LoadBitmapFrom(platform::ThisModule(), MAKEINTRESOURCE(id)); }
  // Both LoadBitmap forms search the module that platform::ThisModule() names. The UINT form goes
  // through MAKEINTRESOURCE, so a numeric id and a name reach LoadBitmapFrom in the same way.
  BOOL LoadBitmap(const char* name) { return LoadBitmapFrom(platform::ThisModule(), name); }
  BOOL LoadBitmapFrom(HINSTANCE module, const char* name);
  // A system bitmap (OBM_ ids).
  BOOL LoadOEMBitmap(UINT id);
  int GetBitmap(BITMAP* info) const;
  HBITMAP GetHandle() const { return static_cast<HBITMAP>(m_hObject); }
  operator HBITMAP() const { return GetHandle(); }
};

class PLATFORM_API CPen : public CGdiObject {
 public:
  CPen() = default;
  // The result of CreatePen is dropped here, so a caller that needs to know whether a pen was made
  // must test GetSafeHandle().
  CPen(int style, int width, COLORREF color) { CreatePen(style, width, color); }
  BOOL CreatePen(int style, int width, COLORREF color) {
    // The :: qualifier is needed because the member CreatePen hides the global function of the
    // same name. The handle it makes is handed to Attach, which then owns it.
    return Attach(::CreatePen(style, width, color));
  }
  HPEN GetHandle() const { return static_cast<HPEN>(m_hObject); }
  operator HPEN() const { return GetHandle(); }
};

class PLATFORM_API CBrush : public CGdiObject {
 public:
  CBrush() = default;
  explicit CBrush(COLORREF color) { CreateSolidBrush(color); }
  // This is the same pattern as CPen: the qualified call reaches the global function, and Attach
  // takes ownership of the brush.
  BOOL CreateSolidBrush(COLORREF color) { return Attach(::CreateSolidBrush(color)); }
  HBRUSH GetHandle() const { return static_cast<HBRUSH>(m_hObject); }
  operator HBRUSH() const { return GetHandle(); }
};

class PLATFORM_API CRgn : public CGdiObject {
 public:
  BOOL CreatePolygonRgn(const POINT* points, int count, int fillMode) {
    return Attach(::CreatePolygonRgn(points, count, fillMode));
  }
  HRGN GetHandle() const { return static_cast<HRGN>(m_hObject); }
  operator HRGN() const { return GetHandle(); }
};

// A device context object. It owns a context it made (CreateCompatibleDC:
// deleted with the object); one it was attached to stays the caller's.
class PLATFORM_API CDC {
 public:
  CDC() = default;
  // The copy operations are deleted because a context made by CreateCompatibleDC would otherwise
  // be deleted twice, once by each copy.
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;
  virtual ~CDC();

  // The handle is passed unchanged to every wrapper below, so calling any of them while it is null
  // passes a null context to the global function.
  HDC m_hDC = nullptr;

  HDC GetSafeHdc() const { return m_hDC; }
  operator HDC() const { return m_hDC; }
  BOOL Attach(HDC dc);
  HDC Detach();
  BOOL CreateCompatibleDC(CDC* dc);
  BOOL DeleteDC();
  int GetDeviceCaps(int index) const;
  CFont* SelectObject(CFont* font);  // answers null; use the handle form to restore
  // This answers the object that was selected before. Keep it and select it back before deleting
  // what was selected here, for example old = dc.SelectObject(font.GetHandle()) and later
  // dc.SelectObject(old).
  HGDIOBJ SelectObject(HGDIOBJ object);
  // A null region pointer becomes a null handle. In Win32 a null handle removes the clip region.
  int SelectClipRgn(CRgn* region) { return ::SelectClipRgn(m_hDC, region ? region->GetHandle() : nullptr); }
  COLORREF GetNearestColor(COLORREF color) const;
  COLORREF GetBkColor() const { return ::GetBkColor(m_hDC); }
  BOOL GetTextMetrics(TEXTMETRIC* metrics) const;
  COLORREF SetTextColor(COLORREF color) { return ::SetTextColor(m_hDC, color); }
  COLORREF SetBkColor(COLORREF color) { return ::SetBkColor(m_hDC, color); }
  int SetBkMode(int mode) { return ::SetBkMode(m_hDC, mode); }
  UINT SetTextAlign(UINT align) { return ::SetTextAlign(m_hDC, align); }
  int SetStretchBltMode(int mode) { return ::SetStretchBltMode(m_hDC, mode); }
  // The result starts zeroed, so if MoveToEx fails the previous position reads as (0,0).
  POINT MoveTo(int x, int y) {
    POINT previous{};
    ::MoveToEx(m_hDC, x, y, &previous);
    return previous;
  }
  BOOL LineTo(int x, int y) { return ::LineTo(m_hDC, x, y); }
  void FillRect(LPCRECT rect, CBrush* brush) { ::FillRect(m_hDC, rect, brush ? brush->GetHandle() : nullptr); }
  void FillSolidRect(LPCRECT rect, COLORREF color);
  BOOL TextOut(int x, int y, const char* text, int count) { return ::TextOut(m_hDC, x, y, text, count); }
  SIZE TabbedTextOut(int x, int y, const char* text, int count, int tabCount, const int* tabStops,
                     int tabOrigin);
  void InvertRect(LPCRECT rect) { ::InvertRect(m_hDC, rect); }
  void DrawFocusRect(LPCRECT rect) { ::DrawFocusRect(m_hDC, rect); }
  BOOL DrawEdge(LPRECT rect, UINT edge, UINT flags) { return ::DrawEdge(m_hDC, rect, edge, flags); }
  // A null source becomes a null source context. That only suits raster operations that do not
  // read a source.
  BOOL BitBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY, DWORD rop) {
    return ::BitBlt(m_hDC, x, y, width, height, source ? source->m_hDC : nullptr, sourceX, sourceY, rop);
  }
  BOOL StretchBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY,
                  int sourceWidth, int sourceHeight, DWORD rop) {
    return ::StretchBlt(m_hDC, x, y, width, height, source ? source->m_hDC : nullptr, sourceX, sourceY,
                        sourceWidth, sourceHeight, rop);
  }
  // The points are converted in place, and the default count of 1 handles a single POINT.
  void DPtoLP(LPPOINT points, int count = 1) const { ::DPtoLP(m_hDC, points, count); }

 private:
  // This is true only for a context this object made itself. The destructor uses it to decide
  // whether to delete m_hDC, which keeps an attached context that belongs to the caller from being
  // deleted.
  bool owned_ = false;
};

class CWnd;

// The device context of a WM_PAINT handler: BeginPaint when made, EndPaint
// when destroyed.
class PLATFORM_API CPaintDC : public CDC {
 public:
  // The constructor is explicit so that a CWnd* never turns silently into a paint context and
  // starts a BeginPaint.
  explicit CPaintDC(CWnd* window);
  // EndPaint runs here, so scope the object to the paint handler.
  ~CPaintDC() override;

  // BeginPaint fills this structure and EndPaint takes it back. It must stay unchanged between the
  // two calls.
  PAINTSTRUCT m_ps{};

 private:
  // The window is kept because the destructor needs it for EndPaint.
  HWND m_hWnd = nullptr;
};
