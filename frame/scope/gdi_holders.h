// Graphics handles held for the length of a scope, each given back on every
// way out: a window's device context (GetDC / ReleaseDC), a memory context
// (CreateCompatibleDC / DeleteDC), a bitmap, pen or region (DeleteObject),
// and an object selected into a context (SelectObject, and the previous one
// selected again).
//
// Declare them in the order of making; they go in the reverse order, which
// is the order the platform needs: a selection is undone before its context
// goes, and a context goes before the bitmap or pen selected into it (an
// object a context still holds cannot be deleted).
//
// None of these calls is a host operation: they raise no host error. A host
// error raised by a call made while they are held (outside a guarded
// section, frame/host/guarded_call.h) unwinds through the scope and they are
// given back.
#pragma once

#include "platform/gdi.h"

namespace ombra::frame {

// GetDC of a window; a null window or a refused context holds nothing.
class HeldWindowDC {
 public:
  explicit HeldWindowDC(HWND window) : window_(window), dc_(window != nullptr ? ::GetDC(window) : nullptr) {}
  ~HeldWindowDC() {
    if (dc_ != nullptr) ::ReleaseDC(window_, dc_);
  }
  HeldWindowDC(const HeldWindowDC&) = delete;
  HeldWindowDC& operator=(const HeldWindowDC&) = delete;

  HDC Get() const { return dc_; }

 private:
  HWND window_;
  HDC dc_;
};

// A memory context compatible with another; null when refused.
class HeldMemoryDC {
 public:
  explicit HeldMemoryDC(HDC like) : dc_(::CreateCompatibleDC(like)) {}
  ~HeldMemoryDC() {
    if (dc_ != nullptr) ::DeleteDC(dc_);
  }
  HeldMemoryDC(const HeldMemoryDC&) = delete;
  HeldMemoryDC& operator=(const HeldMemoryDC&) = delete;

  HDC Get() const { return dc_; }

 private:
  HDC dc_;
};

// A graphics object made by the caller (LoadBitmap, CreatePen,
// CreatePolygonRgn, ...), deleted with DeleteObject; null holds nothing.
template <class Handle>
class HeldGdiObject {
 public:
  explicit HeldGdiObject(Handle handle) : handle_(handle) {}
  ~HeldGdiObject() {
    if (handle_ != nullptr) ::DeleteObject(handle_);
  }
  HeldGdiObject(const HeldGdiObject&) = delete;
  HeldGdiObject& operator=(const HeldGdiObject&) = delete;

  Handle Get() const { return handle_; }

 private:
  Handle handle_;
};

// SelectObject of an object into a context; the object it replaced is
// selected again at the end (nothing when the selection was refused).
class GdiSelection {
 public:
  GdiSelection(HDC dc, HGDIOBJ object) : dc_(dc), previous_(::SelectObject(dc, object)) {}
  ~GdiSelection() {
    if (previous_ != nullptr) ::SelectObject(dc_, previous_);
  }
  GdiSelection(const GdiSelection&) = delete;
  GdiSelection& operator=(const GdiSelection&) = delete;

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

}  // namespace ombra::frame
