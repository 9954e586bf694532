/*
 * Drives image buttons: up to four bitmaps (up, pressed, focused, disabled) are loaded from a
 * module, either by resource number or by names made from the control's text. AutoLoad attaches
 * the object to an existing dialog control, takes the module from the parent's dialog record,
 * loads the images and then sizes the control to the up image.
 */
#include "platform/bitmap_button.h"

#include <string>

#include "internal.h"

using namespace platform::internal;

int CButton::GetCheck() const { return static_cast<int>(::SendMessage(m_hWnd, BM_GETCHECK, 0, 0)); }
void CButton::SetCheck(int check) { ::SendMessage(m_hWnd, BM_SETCHECK, static_cast<WPARAM>(check), 0); }

BOOL CBitmapButton::LoadBitmapsFrom(HINSTANCE module, const char* up, const char* down, const char* focus,
                                    const char* disabled) {
  // All four images are dropped first, so no bitmap from an earlier load remains beside the new
  // ones.
  m_bitmap.DeleteObject();
  m_bitmapSel.DeleteObject();
  m_bitmapFocus.DeleteObject();
  m_bitmapDisabled.DeleteObject();
  if (up == nullptr || !m_bitmap.LoadBitmapFrom(module, up)) return FALSE;
  // A missing optional image makes the answer FALSE but does not stop the others from loading;
  // without the up image nothing more is tried.
  BOOL all = TRUE;
  if (down != nullptr && !m_bitmapSel.LoadBitmapFrom(module, down)) all = FALSE;
  if (focus != nullptr && !m_bitmapFocus.LoadBitmapFrom(module, focus)) all = FALSE;
  if (disabled != nullptr && !m_bitmapDisabled.LoadBitmapFrom(module, disabled)) all = FALSE;
  return all;
}

BOOL CBitmapButton::LoadBitmaps(UINT up, UINT down, UINT focus, UINT disabled) {
  HINSTANCE module = platform::ThisModule();
  return LoadBitmapsFrom(module, MAKEINTRESOURCE(up), down != 0 ? MAKEINTRESOURCE(down) : nullptr,
                         focus != 0 ? MAKEINTRESOURCE(focus) : nullptr,
                         disabled != 0 ? MAKEINTRESOURCE(disabled) : nullptr);
}

BOOL CBitmapButton::AutoLoad(UINT id, CWnd* parent) {
  if (parent == nullptr || !SubclassDlgItem(id, parent)) return FALSE;
  Window* dialog = FindWindow(parent->m_hWnd);
  // The module is null when the parent is not a dialog the platform knows.
  HINSTANCE module = dialog != nullptr && dialog->dialog ? dialog->dialog->module : nullptr;
  std::string name;
  GetWindowText(name);
  if (name.empty()) return FALSE;
  // Only the up image is required; the others may be missing.
  LoadBitmapsFrom(module, (name + "U").c_str(), nullptr, nullptr, nullptr);
  if (m_bitmap.GetSafeHandle() == nullptr) return FALSE;
  m_bitmapSel.LoadBitmapFrom(module, (name + "D").c_str());
  m_bitmapFocus.LoadBitmapFrom(module, (name + "F").c_str());
  m_bitmapDisabled.LoadBitmapFrom(module, (name + "X").c_str());
  SizeToContent();
  return TRUE;
}

void CBitmapButton::SizeToContent() {
  BITMAP info{};
  if (m_bitmap.GetBitmap(&info) == 0 || m_hWnd == nullptr) return;
  Window* window = FindWindow(m_hWnd);
  if (window == nullptr) return;
  ::SetWindowPos(m_hWnd, nullptr, 0, 0, info.bmWidth, info.bmHeight, SWP_NOMOVE | SWP_NOZORDER);
}
