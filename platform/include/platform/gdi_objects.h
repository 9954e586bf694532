// Graphics objects of the class library: CGdiObject, CFont, CBitmap and the
// device context object CDC.
//
// A CGdiObject owns its handle: DeleteObject (or the destructor) deletes it.
#pragma once

#include "platform/api.h"
#include "platform/gdi.h"
#include "platform/module.h"
#include "platform/resources.h"
#include "platform/types.h"

class PLATFORM_API CGdiObject {
 public:
  CGdiObject() = default;
  CGdiObject(const CGdiObject&) = delete;
  CGdiObject& operator=(const CGdiObject&) = delete;
  virtual ~CGdiObject();

  HGDIOBJ m_hObject = nullptr;

  HGDIOBJ GetSafeHandle() const { return m_hObject; }
  BOOL Attach(HGDIOBJ object);
  HGDIOBJ Detach();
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
  HFONT GetHandle() const { return static_cast<HFONT>(m_hObject); }
  operator HFONT() const { return GetHandle(); }
};

class PLATFORM_API CBitmap : public CGdiObject {
 public:
  // From the resources of the calling module.
  BOOL LoadBitmap(UINT id) { return LoadBitmapFrom(platform::ThisModule(), MAKEINTRESOURCE(id)); }
  BOOL LoadBitmap(const char* name) { return LoadBitmapFrom(platform::ThisModule(), name); }
  BOOL LoadBitmapFrom(HINSTANCE module, const char* name);
  // A system bitmap (OBM_ ids).
  BOOL LoadOEMBitmap(UINT id);
  int GetBitmap(BITMAP* info) const;
  HBITMAP GetHandle() const { return static_cast<HBITMAP>(m_hObject); }
  operator HBITMAP() const { return GetHandle(); }
};

class PLATFORM_API CDC {
 public:
  CDC() = default;
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;
  virtual ~CDC();

  HDC m_hDC = nullptr;

  HDC GetSafeHdc() const { return m_hDC; }
  operator HDC() const { return m_hDC; }
  int GetDeviceCaps(int index) const;
  CFont* SelectObject(CFont* font);  // answers null; use the handle form to restore
  HGDIOBJ SelectObject(HGDIOBJ object);
  COLORREF GetNearestColor(COLORREF color) const;
  COLORREF SetBkColor(COLORREF color) { return ::SetBkColor(m_hDC, color); }
  COLORREF GetBkColor() const { return ::GetBkColor(m_hDC); }
  BOOL GetTextMetrics(TEXTMETRIC* metrics) const;
};
