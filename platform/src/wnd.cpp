// CWnd: routing of an attached window's messages, and the wrappers of the
// window functions.
#include "platform/wnd.h"

#include <algorithm>

#include "internal.h"
#include "platform/data_exchange.h"
#include "platform/gdi_objects.h"

using namespace platform::internal;

// Gives code outside CWnd a way to call the protected virtual PostNcDestroy.
void CWndAccess::PostNcDestroy(CWnd* window) { window->PostNcDestroy(); }

CWnd::CWnd() = default;

// Only the object that the window table names as the window's owner destroys the window. A wrapper
// made by FromHandle, or an object already detached, returns at the ownership check and leaves the
// window alive.
CWnd::~CWnd() {
  if (m_hWnd == nullptr) return;
  HWND handle = m_hWnd;
  m_hWnd = nullptr;
  // An attached window goes with its object. Detach first: the window's
  // last messages must not reach a half-destroyed object.
  Window* window = FindWindow(handle);
  if (window == nullptr || window->object != this) return;
  window->object = nullptr;
  ::DestroyWindow(handle);
}

// Answers only an attached object and never a wrapper. The answer is null for a handle the table
// does not know, or for a window with no owner.
CWnd* CWnd::FromHandlePermanent(HWND handle) {
  Window* window = FindWindow(handle);
  return window != nullptr ? window->object : nullptr;
}

// An attached object comes first. Otherwise one wrapper per table entry is created on first use
// and reused after. The entry's unique_ptr owns the wrapper, so callers must never delete what
// this returns.
CWnd* CWnd::FromHandle(HWND handle) {
  Window* window = FindWindow(handle);
  if (window == nullptr) return nullptr;
  if (window->object != nullptr) return window->object;
  if (!window->wrapper) {
    window->wrapper = std::make_unique<CWnd>();
    window->wrapper->m_hWnd = handle;
  }
  return window->wrapper.get();
}

// Fails when the handle is not in the table, when this object already holds a window, or when the
// window already has an owner. So each object holds at most one window and each window has at most
// one owner.
BOOL CWnd::Attach(HWND handle) {
  Window* window = FindWindow(handle);
  if (window == nullptr || m_hWnd != nullptr || window->object != nullptr) return FALSE;
  window->object = this;
  m_hWnd = handle;
  return TRUE;
}

// Clears the table's owner only when it is this object. Answers the previous handle, which is null
// when nothing was attached.
HWND CWnd::Detach() {
  HWND handle = m_hWnd;
  if (Window* window = FindWindow(handle); window != nullptr && window->object == this) window->object = nullptr;
  m_hWnd = nullptr;
  return handle;
}

// Only records this object as the owner in the table; the window's procedure is not changed here.
BOOL CWnd::SubclassWindow(HWND handle) { return Attach(handle); }

// A null parent or an id with no control in the parent answers FALSE.
BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
  if (parent == nullptr) return FALSE;
  HWND control = ::GetDlgItem(parent->m_hWnd, static_cast<int>(id));
  return control != nullptr ? SubclassWindow(control) : FALSE;
}

// Without a window this answers FALSE. The handle is read into a local first, because the call
// below may end this object's life.
BOOL CWnd::DestroyWindow() {
  HWND handle = m_hWnd;
  if (handle == nullptr) return FALSE;
  return ::DestroyWindow(handle);  // may delete this object (PostNcDestroy)
}

// A CDataExchange::Refusal thrown by DoDataExchange becomes FALSE; any other exception passes
// through to the caller.
BOOL CWnd::UpdateData(BOOL saveAndValidate) {
  CDataExchange exchange(this, saveAndValidate);
  try {
    DoDataExchange(&exchange);
  } catch (const CDataExchange::Refusal&) {
    return FALSE;
  }
  return TRUE;
}

// The base exchanges nothing, so UpdateData on a plain CWnd answers TRUE.
void CWnd::DoDataExchange(CDataExchange*) {}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return ::SendMessage(m_hWnd, message, wParam, lParam);
}

// These lookups go through FromHandle, so a control that is not attached comes back as a
// table-owned wrapper.
CWnd* CWnd::GetDlgItem(int id) const { return FromHandle(::GetDlgItem(m_hWnd, id)); }
int CWnd::GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
CWnd* CWnd::GetParent() const { return FromHandle(::GetParent(m_hWnd)); }
CWnd* CWnd::GetFocus() { return FromHandle(::GetFocus()); }
CWnd* CWnd::SetFocus() { return FromHandle(::SetFocus(m_hWnd)); }

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint) {
  ::MoveWindow(m_hWnd, x, y, width, height, repaint);
}

// A null rect does nothing. Width and height are derived from the edges, e.g. {10, 20, 110, 70}
// moves to (10, 20) with size 100 x 50.
void CWnd::MoveWindow(LPCRECT rect, BOOL repaint) {
  if (rect != nullptr)
    ::MoveWindow(m_hWnd, rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}

// A null insertAfter passes a null handle as the z-order position.
BOOL CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int width, int height, UINT flags) {
  return ::SetWindowPos(m_hWnd, insertAfter != nullptr ? insertAfter->m_hWnd : nullptr, x, y, width, height,
                        flags);
}

void CWnd::GetWindowRect(LPRECT rect) const { ::GetWindowRect(m_hWnd, rect); }
void CWnd::GetClientRect(LPRECT rect) const { ::GetClientRect(m_hWnd, rect); }
void CWnd::ClientToScreen(LPPOINT point) const { ::ClientToScreen(m_hWnd, point); }
void CWnd::ScreenToClient(LPPOINT point) const { ::ScreenToClient(m_hWnd, point); }
BOOL CWnd::ShowWindow(int command) { return ::ShowWindow(m_hWnd, command); }
BOOL CWnd::IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
BOOL CWnd::EnableWindow(BOOL enable) { return ::EnableWindow(m_hWnd, enable); }
BOOL CWnd::IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
// A null rectangle invalidates the whole client area.
void CWnd::Invalidate(BOOL erase) { ::InvalidateRect(m_hWnd, nullptr, erase); }
void CWnd::UpdateWindow() { ::UpdateWindow(m_hWnd); }
BOOL CWnd::RedrawWindow(LPCRECT rect, HRGN region, UINT flags) {
  return ::RedrawWindow(m_hWnd, rect, region, flags);
}
void CWnd::SetWindowText(const char* text) { ::SetWindowText(m_hWnd, text); }
int CWnd::GetWindowText(char* buffer, int size) const { return ::GetWindowText(m_hWnd, buffer, size); }

// The buffer gets one extra char for the terminator, and a negative length counts as 0. Then the
// buffer is cut to the copied count, e.g. length 5 gives a buffer of 6 and 5 copied chars, so the
// terminator is dropped.
void CWnd::GetWindowText(std::string& text) const {
  int length = ::GetWindowTextLength(m_hWnd);
  std::string buffer(static_cast<std::size_t>(std::max(length, 0)) + 1, '\0');
  int copied = ::GetWindowText(m_hWnd, buffer.data(), static_cast<int>(buffer.size()));
  buffer.resize(static_cast<std::size_t>(std::max(copied, 0)));
  text = buffer;
}

int CWnd::GetWindowTextLength() const { return ::GetWindowTextLength(m_hWnd); }

// A null font sends a null handle in WM_SETFONT, which returns the control to its default font.
void CWnd::SetFont(CFont* font, BOOL redraw) {
  ::SendMessage(m_hWnd, WM_SETFONT, reinterpret_cast<WPARAM>(font != nullptr ? font->GetHandle() : nullptr),
                redraw);
}

HFONT CWnd::GetFontHandle() const {
  return reinterpret_cast<HFONT>(::SendMessage(m_hWnd, WM_GETFONT, 0, 0));
}

void CWnd::CheckDlgButton(int id, UINT check) { ::CheckDlgButton(m_hWnd, id, check); }
UINT CWnd::IsDlgButtonChecked(int id) const { return ::IsDlgButtonChecked(m_hWnd, id); }
void CWnd::CheckRadioButton(int firstId, int lastId, int checkId) {
  ::CheckRadioButton(m_hWnd, firstId, lastId, checkId);
}
void CWnd::SetDlgItemText(int id, const char* text) { ::SetDlgItemText(m_hWnd, id, text); }
int CWnd::GetDlgItemText(int id, char* buffer, int size) const {
  return static_cast<int>(::GetDlgItemText(m_hWnd, id, buffer, size));
}
void CWnd::SetDlgItemInt(int id, UINT value, BOOL isSigned) { ::SetDlgItemInt(m_hWnd, id, value, isSigned); }
UINT CWnd::GetDlgItemInt(int id, BOOL* translated, BOOL isSigned) const {
  return ::GetDlgItemInt(m_hWnd, id, translated, isSigned);
}
LRESULT CWnd::SendDlgItemMessage(int id, UINT message, WPARAM wParam, LPARAM lParam) {
  return ::SendDlgItemMessage(m_hWnd, id, message, wParam, lParam);
}

// The new CDC is owned by the device-context table entry. A second GetDC that yields the same HDC
// replaces and destroys the earlier object, and a DC the table does not know answers null.
CDC* CWnd::GetDC() {
  HDC dc = ::GetDC(m_hWnd);
  DeviceContext* context = FindDC(dc);
  if (context == nullptr) return nullptr;
  context->object = std::make_unique<CDC>();
  context->object->m_hDC = dc;
  return context->object.get();
}

// A null dc answers 0. When dc is the entry's own object, it is moved out of the table, its handle
// is cleared, and it is destroyed when the block ends. Any other CDC only has its HDC released.
int CWnd::ReleaseDC(CDC* dc) {
  if (dc == nullptr) return 0;
  HDC handle = dc->m_hDC;
  DeviceContext* context = FindDC(handle);
  if (context != nullptr && context->object.get() == dc) {
    // The object goes with its device context.
    std::unique_ptr<CDC> object = std::move(context->object);
    object->m_hDC = nullptr;
    int released = ::ReleaseDC(m_hWnd, handle);
    return released;
  }
  return ::ReleaseDC(m_hWnd, handle);
}

// The previous current message is saved and restored around the dispatch. A nested message, such
// as one sent from inside a handler, therefore leaves Default() in the outer handler replaying the
// outer message.
LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  const HWND handle = m_hWnd;
  CurrentMessage saved = current_;
  current_ = CurrentMessage{message, wParam, lParam};
  LRESULT result = 0;
  if (!OnWndMsg(message, wParam, lParam, &result)) result = DefWindowProc(message, wParam, lParam);
  // A handler may have destroyed the window, and a window object that
  // deletes itself in PostNcDestroy (a modeless dialog closed by WM_CLOSE)
  // is gone with it: its members are not touched again then.
  const Window* window = FindWindow(handle);
  if (window == nullptr || window->object != this) return result;
  current_ = saved;
  return result;
}

// WM_COMMAND goes to OnCommand and answers 0 when handled; when it is not handled, the caller
// falls back to default processing. The seven control-colour messages form a contiguous range.
// Every other message is looked up in the message map with code and id 0.
BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (message == WM_COMMAND) {
    if (!OnCommand(wParam, lParam)) return FALSE;
    *result = 0;
    return TRUE;
  }
  if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) return OnCtlColorMessage(message, wParam, lParam, result);
  const MessageMapEntry* entry = FindEntry(message, 0, 0);
  if (entry == nullptr) return FALSE;
  *result = entry->handler(this, wParam, lParam);
  return TRUE;
}

// The seven control-colour messages meet in one ON_WM_CTLCOLOR entry, with
// the device context and the control as objects.
BOOL CWnd::OnCtlColorMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  // The stack CDC borrows the HDC from wParam and gives it up before it is destroyed. The third
  // request field is the offset from WM_CTLCOLORMSGBOX, e.g. WM_CTLCOLORSTATIC gives 6, which is
  // CTLCOLOR_STATIC.
  const MessageMapEntry* entry = FindEntry(WM_CTLCOLOR, 0, 0);
  if (entry == nullptr) return FALSE;
  CDC dc;
  dc.m_hDC = reinterpret_cast<HDC>(wParam);
  CtlColorRequest request{&dc, CWnd::FromHandle(reinterpret_cast<HWND>(lParam)), message - WM_CTLCOLORMSGBOX};
  *result = entry->handler(this, wParam, reinterpret_cast<LPARAM>(&request));
  dc.m_hDC = nullptr;
  return TRUE;
}

// In WM_COMMAND the low word of wParam is the command id and the high word is the notification
// code.
BOOL CWnd::OnCommand(WPARAM wParam, LPARAM /*lParam*/) {
  return OnCmdMsg(LOWORD(wParam), HIWORD(wParam));
}

// Calls the procedure stored in the window's table entry. A window the table does not know answers
// 0.
LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  Window* window = FindWindow(m_hWnd);
  if (window == nullptr) return 0;
  return ::CallWindowProc(window->proc, m_hWnd, message, wParam, lParam);
}

// Overrides may delete the object here; WindowProc checks ownership afterwards for that reason.
void CWnd::PostNcDestroy() {}

// Replays the message WindowProc is currently handling. Called outside any handler, it uses
// whatever current_ held before the outermost message.
LRESULT CWnd::Default() { return DefWindowProc(current_.message, current_.wParam, current_.lParam); }

// Every base handler falls through to Default, so an override that does not want default
// processing must not call the base.
void CWnd::OnClose() { Default(); }
void CWnd::OnDestroy() { Default(); }
void CWnd::OnPaint() { Default(); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnGetMinMaxInfo(MINMAXINFO*) { Default(); }
void CWnd::OnDrawItem(int, LPDRAWITEMSTRUCT) { Default(); }
void CWnd::OnMeasureItem(int, LPMEASUREITEMSTRUCT) { Default(); }
void CWnd::OnVScroll(UINT, UINT, CScrollBar*) { Default(); }
// The default procedure's result is taken as the brush handle.
HBRUSH CWnd::OnCtlColor(CDC*, CWnd*, UINT) { return reinterpret_cast<HBRUSH>(Default()); }
