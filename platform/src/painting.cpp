// Painting: invalidation, WM_PAINT and the owner-drawn items of controls.
#include <string>

#include "internal.h"
#include "platform/gdi.h"
#include "platform/modeless.h"

namespace platform::internal {

namespace {

// The window and all its descendants are marked; the erase request builds up until a paint clears
// it.
void MarkInvalid(HWND handle, bool erase) {
  Window* window = FindWindow(handle);
  if (window == nullptr) return;
  window->invalid = true;
  window->erase = window->erase || erase;
  std::vector<HWND> children = window->children;
  for (HWND child : children) MarkInvalid(child, erase);
}


struct GuardedCall {
  void (*call)(HWND);
  HWND window;
};

}  // namespace

void PaintTree(HWND handle) {
  Window* window = FindWindow(handle);
  // A hidden window or one with redraw off stops the descent, so its children are not painted
  // either.
  if (window == nullptr || !(window->style & WS_VISIBLE)) return;
  if (!window->redraw) return;
  if (window->invalid) {
    // The flag is cleared before WM_PAINT, so an invalidation made while painting marks the window
    // again for the next pass.
    window->invalid = false;
    ::SendMessage(handle, WM_PAINT, 0, 0);
  }
  // The window is looked up again and its children copied, because the paint handler may destroy
  // the window or change its children.
  window = FindWindow(handle);
  if (window == nullptr) return;
  std::vector<HWND> children = window->children;
  for (HWND child : children) PaintTree(child);
}

bool IsPainted(HWND handle) {
  Window* window = FindWindow(handle);
  // True only when nothing is pending, redraw is on and the window is visible; item drawing made
  // outside WM_PAINT depends on this.
  if (window == nullptr || window->invalid || !window->redraw) return false;
  return ::IsWindowVisible(handle) != FALSE;
}

void DrawControlItem(HWND control, UINT type, int item, UINT action, UINT state, const RECT& rect,
                     DWORD_PTR data) {
  Window* window = FindWindow(control);
  // A control without a parent has no one to ask, so nothing is drawn.
  if (window == nullptr || window->parent == nullptr) return;
  HWND parent = window->parent;
  const int id = window->id;
  // The parent draws into the control's own DC with the control's font selected.
  const WindowDC dc(control, WindowDC::kWithFont);
  DRAWITEMSTRUCT draw{type, static_cast<UINT>(id), static_cast<UINT>(item), action, state, control,
                      dc.get(), rect, data};
  ::SendMessage(parent, WM_DRAWITEM, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(&draw));
}

}  // namespace platform::internal

using namespace platform::internal;

BOOL InvalidateRect(HWND handle, const RECT* /*rect*/, BOOL erase) {
  if (FindWindow(handle) == nullptr) return FALSE;
  // The rectangle is ignored: the whole window and all its descendants are marked.
  MarkInvalid(handle, erase != FALSE);
  return TRUE;
}

BOOL ValidateRect(HWND handle, const RECT* /*rect*/) {
  Window* window = FindWindow(handle);
  if (window == nullptr) return FALSE;
  // Validation clears only this window; its children stay invalid.
  window->invalid = false;
  window->erase = false;
  return TRUE;
}

BOOL UpdateWindow(HWND handle) {
  if (FindWindow(handle) == nullptr) return FALSE;
  PaintTree(handle);
  return TRUE;
}

BOOL RedrawWindow(HWND handle, const RECT* rect, HRGN /*region*/, UINT flags) {
  if (FindWindow(handle) == nullptr) return FALSE;
  // The steps run in this order: with both invalidate and validate, the window itself ends clean
  // while its children stay invalid, and UPDATENOW then paints what remains.
  if (flags & RDW_INVALIDATE) ::InvalidateRect(handle, rect, (flags & RDW_ERASE) ? TRUE : FALSE);
  if (flags & RDW_VALIDATE) ::ValidateRect(handle, rect);
  if (flags & RDW_UPDATENOW) PaintTree(handle);
  return TRUE;
}

HDC BeginPaint(HWND handle, PAINTSTRUCT* paint) {
  Window* window = FindWindow(handle);
  if (window == nullptr) return nullptr;
  // The erase flag is read before both flags are cleared, and the paint rectangle is always the
  // whole client area.
  const bool erase = window->erase;
  window->invalid = false;
  window->erase = false;
  HDC dc = ::GetDC(handle);
  if (dc != nullptr && window->font != nullptr) ::SelectObject(dc, window->font);
  if (paint != nullptr) {
    paint->hdc = dc;
    paint->fErase = erase ? TRUE : FALSE;
    ::GetClientRect(handle, &paint->rcPaint);
  }
  return dc;
}

BOOL EndPaint(HWND handle, const PAINTSTRUCT* paint) {
  if (paint == nullptr || paint->hdc == nullptr) return FALSE;
  return ::ReleaseDC(handle, paint->hdc) != 0 ? TRUE : FALSE;
}

namespace platform {

void PaintPendingWindows() {
  // Each visible top-level tree is painted under its own guard, so a paint that throws in one
  // window does not stop the others.
  for (HWND top : TopLevelWindows()) {
    Window* window = FindWindow(top);
    if (window == nullptr || !(window->style & WS_VISIBLE)) continue;
    RunGuarded(
        "the painting of the window " + QuoteText(window->text),
        [](void* handle) { PaintTree(static_cast<HWND>(handle)); }, top);
  }
}

}  // namespace platform
