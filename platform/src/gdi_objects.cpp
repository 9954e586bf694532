/*
 * Thin wrappers that tie GDI handles to object lifetimes. CGdiObject holds one font or bitmap
 * handle and deletes it on destruction. CDC holds a device context and deletes it only when it
 * created that context itself. The Create and Load methods all go through Attach, so they fail
 * while a handle is already held. CPaintDC brackets painting between BeginPaint in its constructor
 * and EndPaint in its destructor.
 */
#include "platform/gdi_objects.h"

#include "platform/window.h"
#include "platform/wnd.h"

#include "internal.h"

CGdiObject::~CGdiObject() { DeleteObject(); }

BOOL CGdiObject::Attach(HGDIOBJ object) {
  // Refuses a null handle and refuses to replace a held one, so the caller must Detach or
  // DeleteObject first.
  if (object == nullptr || m_hObject != nullptr) return FALSE;
  m_hObject = object;
  return TRUE;
}

HGDIOBJ CGdiObject::Detach() {
  HGDIOBJ object = m_hObject;
  m_hObject = nullptr;
  return object;
}

BOOL CGdiObject::DeleteObject() {
  if (m_hObject == nullptr) return FALSE;
  HGDIOBJ object = m_hObject;
  // The member is cleared before the system call, so a second call answers FALSE instead of
  // deleting twice.
  m_hObject = nullptr;
  return ::DeleteObject(object);
}

int CGdiObject::GetObject(int size, void* buffer) const { return ::GetObject(m_hObject, size, buffer); }

BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                       BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision,
                       BYTE clipPrecision, BYTE quality, BYTE pitchAndFamily, const char* faceName) {
  // Answers FALSE when creation yields null or a font is already held.
  return Attach(::CreateFont(height, width, escapement, orientation, weight, italic, underline, strikeOut,
                             charSet, outPrecision, clipPrecision, quality, pitchAndFamily, faceName));
}

BOOL CFont::CreateFontIndirect(const LOGFONT* font) { return Attach(::CreateFontIndirect(font)); }

int CFont::GetLogFont(LOGFONT* font) const { return ::GetObject(m_hObject, sizeof(LOGFONT), font); }

BOOL CBitmap::LoadBitmapFrom(HINSTANCE module, const char* name) {
  return Attach(::LoadBitmap(module, name));
}

BOOL CBitmap::LoadOEMBitmap(UINT id) { return Attach(::LoadBitmap(nullptr, MAKEINTRESOURCE(id))); }

int CBitmap::GetBitmap(BITMAP* info) const { return ::GetObject(m_hObject, sizeof(BITMAP), info); }

CDC::~CDC() { DeleteDC(); }

BOOL CDC::Attach(HDC dc) {
  if (dc == nullptr || m_hDC != nullptr) return FALSE;
  m_hDC = dc;
  // An attached context belongs to someone else, so with owned_ false neither DeleteDC nor the
  // destructor deletes it.
  owned_ = false;
  return TRUE;
}

HDC CDC::Detach() {
  HDC dc = m_hDC;
  m_hDC = nullptr;
  owned_ = false;
  return dc;
}

BOOL CDC::CreateCompatibleDC(CDC* dc) {
  if (m_hDC != nullptr) return FALSE;
  m_hDC = ::CreateCompatibleDC(dc != nullptr ? dc->m_hDC : nullptr);
  // Only a context made here is owned and later deleted.
  owned_ = m_hDC != nullptr;
  return m_hDC != nullptr;
}

BOOL CDC::DeleteDC() {
  if (m_hDC == nullptr || !owned_) return FALSE;
  HDC dc = Detach();
  return ::DeleteDC(dc);
}

void CDC::FillSolidRect(LPCRECT rect, COLORREF color) {
  // A brush is made and deleted on each call.
  HBRUSH brush = ::CreateSolidBrush(color);
  ::FillRect(m_hDC, rect, brush);
  ::DeleteObject(brush);
}

SIZE CDC::TabbedTextOut(int x, int y, const char* text, int count, int tabCount, const int* tabStops,
                        int tabOrigin) {
  const LONG extent = ::TabbedTextOut(m_hDC, x, y, text, count, tabCount, tabStops, tabOrigin);
  // The system packs the extent into one value, with the width in the low word and the height in
  // the high word.
  return SIZE{LOWORD(static_cast<DWORD>(extent)), HIWORD(static_cast<DWORD>(extent))};
}

int CDC::GetDeviceCaps(int index) const { return ::GetDeviceCaps(m_hDC, index); }

CFont* CDC::SelectObject(CFont* font) {
  if (font != nullptr) ::SelectObject(m_hDC, font->GetSafeHandle());
  return nullptr;
}

HGDIOBJ CDC::SelectObject(HGDIOBJ object) { return ::SelectObject(m_hDC, object); }

COLORREF CDC::GetNearestColor(COLORREF color) const { return ::GetNearestColor(m_hDC, color); }

BOOL CDC::GetTextMetrics(TEXTMETRIC* metrics) const { return ::GetTextMetrics(m_hDC, metrics); }

CPaintDC::CPaintDC(CWnd* window) : m_hWnd(window != nullptr ? window->m_hWnd : nullptr) {
  m_hDC = ::BeginPaint(m_hWnd, &m_ps);
}

CPaintDC::~CPaintDC() {
  if (m_hDC != nullptr) ::EndPaint(m_hWnd, &m_ps);
  // Clearing m_hDC makes the base destructor's DeleteDC answer FALSE without deleting the painting
  // context.
  m_hDC = nullptr;
}
