// The window core: creation, destruction, message routing, focus,
// placement, state and text, and the dialog-item helpers.
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

#include "internal.h"
#include "tracking_sizes.h"
#include "platform/wnd.h"

namespace platform::internal {

namespace {

int Width(const RECT& r) { return r.right - r.left; }
int Height(const RECT& r) { return r.bottom - r.top; }

// Removes the window and its record; the class-library object is detached
// and a FromHandle wrapper retired (kept until the next reset, so that a
// pointer to it stays harmless).
void Forget(HWND handle) {
  LiveState& live = Live();
  auto found = live.windows.find(HandleKey(handle));
  if (found == live.windows.end()) return;
  // The record is moved out before its map entry is erased, so it stays alive while its wrapper
  // and its parent's child list are cleared below.
  std::unique_ptr<Window> window = std::move(found->second);
  live.windows.erase(found);
  if (window->wrapper) {
    window->wrapper->m_hWnd = nullptr;
    live.retiredWrappers.push_back(std::move(window->wrapper));
  }
  if (Window* parent = FindWindow(window->parent)) {
    auto& siblings = parent->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), handle), siblings.end());
  }
  // Focus, activation and drawing state must not keep naming a handle that no longer resolves.
  if (live.focus == handle) live.focus = nullptr;
  if (live.active == handle) live.active = nullptr;
  live.drawing.erase(handle);
}

}  // namespace

// Follows parent links, not owners, up to the first window without a parent; an unknown handle
// comes back as given.
HWND TopLevelOf(HWND handle) {
  Window* window = FindWindow(handle);
  while (window != nullptr && window->parent != nullptr) {
    handle = window->parent;
    window = FindWindow(handle);
  }
  return handle;
}

// True when ancestor appears anywhere on handle's parent chain; a window is not its own
// descendant, and an unknown handle gives false.
bool IsDescendant(HWND ancestor, HWND handle) {
  Window* window = FindWindow(handle);
  while (window != nullptr) {
    if (window->parent == ancestor) return true;
    window = FindWindow(window->parent);
  }
  return false;
}

// Adds each window's corner plus its frame's left and top edges up the parent chain, giving the
// client area's screen origin: a frameless child at (10,20) inside a top-level at (100,50) whose
// frame is 4 left and 23 top gets (114,93).
POINT ClientOrigin(HWND handle) {
  POINT origin{0, 0};
  Window* window = FindWindow(handle);
  while (window != nullptr) {
    origin.x += window->rect.left + window->frame.left;
    origin.y += window->rect.top + window->frame.top;
    window = FindWindow(window->parent);
  }
  return origin;
}

// Gives the frame's thickness per side, with the caption added to the top, using the same numbers
// GetSystemMetrics reports: thick frame 4, dialog frame 3, plain border 1.
RECT ComputeFrame(WindowClass windowClass, DWORD style, DWORD exStyle) {
  int edge = 0;
  if (style & WS_THICKFRAME) {
    edge = 4;
  } else if ((style & WS_DLGFRAME) ||
             (windowClass == WindowClass::Dialog && (style & DS_MODALFRAME)) ||
             (exStyle & WS_EX_DLGMODALFRAME)) {
    edge = 3;
  } else if (style & WS_BORDER) {
    edge = 1;
  }
  // A client edge adds 2 on every side on top of whatever frame was chosen.
  if (exStyle & WS_EX_CLIENTEDGE) edge += 2;
  int caption = 0;
  // Both caption bits must be set; since WS_CAPTION contains WS_DLGFRAME, a captioned window
  // without a thick frame gets {3,22,3,3}, and with one {4,23,4,4}.
  if ((style & WS_CAPTION) == WS_CAPTION) caption = (exStyle & WS_EX_TOOLWINDOW) ? 16 : 19;
  return RECT{edge, edge + caption, edge, edge};
}

// Sends WM_COMMAND with the control's id in the low word and the code in the high word, the id cut
// to 16 bits; parentless and unknown windows notify nobody.
void NotifyParent(HWND control, UINT code) {
  Window* window = FindWindow(control);
  if (window == nullptr || window->parent == nullptr) return;
  ::SendMessage(window->parent, WM_COMMAND,
                MAKEWPARAM(static_cast<WORD>(window->id), static_cast<WORD>(code)),
                reinterpret_cast<LPARAM>(control));
}

DWORD ButtonType(const Window& window) { return window.style & BS_TYPEMASK; }

bool IsRadioButton(const Window& window) {
  if (window.windowClass != WindowClass::Button) return false;
  DWORD type = ButtonType(window);
  return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
}

bool IsCheckBox(const Window& window) {
  if (window.windowClass != WindowClass::Button) return false;
  DWORD type = ButtonType(window);
  return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE ||
         type == BS_AUTO3STATE;
}

bool IsPushButton(const Window& window) {
  if (window.windowClass != WindowClass::Button) return false;
  DWORD type = ButtonType(window);
  return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON || type == BS_OWNERDRAW;
}

// Collects radio buttons in the parent's child order from first up to the next sibling carrying
// WS_GROUP; first's own WS_GROUP does not end it, and other controls in between are skipped
// without ending it.
std::vector<HWND> RadioGroupFrom(HWND first) {
  std::vector<HWND> group;
  Window* start = FindWindow(first);
  if (start == nullptr) return group;
  Window* parent = FindWindow(start->parent);
  // A parentless window forms a group of itself only if it is a radio button.
  if (parent == nullptr) {
    if (IsRadioButton(*start)) group.push_back(first);
    return group;
  }
  const auto& siblings = parent->children;
  auto at = std::find(siblings.begin(), siblings.end(), first);
  // If first is not among the parent's children, find gives end and the group comes back empty.
  for (auto it = at; it != siblings.end(); ++it) {
    Window* sibling = FindWindow(*it);
    if (sibling == nullptr) continue;
    if (it != at && (sibling->style & WS_GROUP)) break;
    if (IsRadioButton(*sibling)) group.push_back(*it);
  }
  return group;
}

// Walks back from member to the nearest sibling carrying WS_GROUP, checking member itself first,
// or to the first child; with children a, b (WS_GROUP), c, d (WS_GROUP), asking for c starts at b
// and yields the radio buttons among b and c.
std::vector<HWND> RadioGroupOf(HWND member) {
  Window* window = FindWindow(member);
  if (window == nullptr) return {};
  Window* parent = FindWindow(window->parent);
  if (parent == nullptr) return {member};
  const auto& siblings = parent->children;
  auto at = std::find(siblings.begin(), siblings.end(), member);
  if (at == siblings.end()) return {member};
  auto start = at;
  while (start != siblings.begin()) {
    Window* candidate = FindWindow(*start);
    if (candidate != nullptr && (candidate->style & WS_GROUP)) break;
    --start;
  }
  return RadioGroupFrom(*start);
}

}  // namespace platform::internal

using namespace platform::internal;

// ---------------------------------------------------------------------------
// Creation and destruction
// ---------------------------------------------------------------------------

HWND CreateWindowEx(DWORD exStyle, const char* className, const char* text, DWORD style, int x,
                    int y, int width, int height, HWND parent, HMENU menuOrId,
                    HINSTANCE /*instance*/, void* param) {
  WindowClass windowClass;
  std::string canonical;
  // An unknown or null class name fails before anything is created; the canonical spelling is what
  // gets stored.
  if (className == nullptr || !LookUpClass(className, &windowClass, &canonical)) {
    SetError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  if (parent != nullptr && FindWindow(parent) == nullptr) {
    SetError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  if ((style & WS_CHILD) && parent == nullptr) {
    SetError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  // Only top-level creations spend the budget from FailTopLevelWindowAfter: with 2, two succeed,
  // the third fails with ERROR_NOT_ENOUGH_MEMORY and the budget drops to -1, so exactly one
  // creation fails.
  if (!(style & WS_CHILD)) {
    int& left = Live().topLevelCreationsBeforeFailure;
    if (left == 0) {
      left = -1;
      SetError(ERROR_NOT_ENOUGH_MEMORY);
      return nullptr;
    }
    if (left > 0) --left;
  }
  auto window = std::make_unique<Window>();
  HWND handle = MakeHandle<HWND>();
  window->handle = handle;
  window->windowClass = windowClass;
  window->className = canonical;
  window->style = style;
  window->exStyle = exStyle;
  window->text = text != nullptr ? text : "";
  // Negative sizes are stored as zero, so the rectangle is never inverted.
  window->rect = RECT{x, y, x + std::max(width, 0), y + std::max(height, 0)};
  window->frame = ComputeFrame(windowClass, style, exStyle);
  window->invalid = true;  // never painted yet
  window->proc = ClassProc(windowClass);
  if (style & WS_CHILD) {
    window->parent = parent;
    // The id is the HMENU argument's low 16 bits read as a signed short, so 0xFFFF becomes -1.
    window->id = static_cast<int>(static_cast<short>(reinterpret_cast<std::intptr_t>(menuOrId)));
  } else {
    // For a top-level window the parent argument is its owner, which GetParent returns when there
    // is no parent.
    window->owner = parent;
  }
  if (windowClass == WindowClass::Dialog) window->dialog = std::make_unique<DialogState>();
  Live().windows[HandleKey(handle)] = std::move(window);
  // The record is registered before WM_CREATE so the procedure can find it; owners get the handle
  // in their child list too, so an owned top-level window is destroyed with its owner.
  if (parent != nullptr) FindWindow(parent)->children.push_back(handle);
  // A WM_CREATE answer of -1 undoes the creation through the full destroy path and returns null.
  if (::SendMessage(handle, WM_CREATE, 0, reinterpret_cast<LPARAM>(param)) == -1) {
    ::DestroyWindow(handle);
    return nullptr;
  }
  return handle;
}

BOOL DestroyWindow(HWND handle) {
  Window* window = FindWindow(handle);
  // The destroying flag makes a second DestroyWindow on the same window, for example from its own
  // WM_DESTROY handler, fail instead of recursing.
  if (window == nullptr || window->destroying) {
    SetError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  window->destroying = true;
  LiveState& live = Live();
  // Focus held by the window or any descendant is cleared without a WM_KILLFOCUS before teardown
  // starts.
  if (live.focus == handle || IsDescendant(handle, live.focus)) live.focus = nullptr;
  ::SendMessage(handle, WM_DESTROY, 0, 0);
  // Each lookup is repeated because a handler may already have removed the window; the child list
  // is copied since each child's destruction edits the original.
  if (Window* still = FindWindow(handle)) {
    std::vector<HWND> children = still->children;
    for (HWND child : children) ::DestroyWindow(child);
  }
  ::SendMessage(handle, WM_NCDESTROY, 0, 0);
  // WM_NCDESTROY went out after all children were gone; the object is unhooked from the record so
  // the record can be forgotten first.
  CWnd* object = nullptr;
  if (Window* still = FindWindow(handle)) {
    object = still->object;
    still->object = nullptr;
    // Only the dialog state's font is deleted here, not the font stored through WM_SETFONT.
    if (still->dialog && still->dialog->font != nullptr) {
      ::DeleteObject(still->dialog->font);
      still->dialog->font = nullptr;
    }
  }
  // PostNcDestroy runs only after the record and map entry are gone, with the object's handle
  // already cleared.
  Forget(handle);
  if (object != nullptr) {
    object->m_hWnd = nullptr;
    CWndAccess::PostNcDestroy(object);
  }
  return TRUE;
}

BOOL IsWindow(HWND handle) { return FindWindow(handle) != nullptr ? TRUE : FALSE; }

// ---------------------------------------------------------------------------
// Messages
// ---------------------------------------------------------------------------

LRESULT SendMessage(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  // An attached class-library object takes the message ahead of the window's procedure; an unknown
  // handle sets ERROR_INVALID_HANDLE and answers 0.
  Window* window = FindWindow(handle);
  if (window == nullptr) {
    SetError(ERROR_INVALID_HANDLE);
    return 0;
  }
  if (window->object != nullptr) return DeliverToObject(handle, window->object, message, wParam, lParam);
  return window->proc(handle, message, wParam, lParam);
}

LRESULT CallWindowProc(WNDPROC proc, HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  // A null procedure falls back to the default handling.
  if (proc == nullptr) return ::DefWindowProc(handle, message, wParam, lParam);
  return proc(handle, message, wParam, lParam);
}

LRESULT DefWindowProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* window = FindWindow(handle);
  if (window == nullptr) return 0;
  switch (message) {
    case WM_SETTEXT:
      // A null text clears the window's text.
      window->text = lParam != 0 ? reinterpret_cast<const char*>(lParam) : "";
      return TRUE;
    case WM_GETTEXT: {
      char* buffer = reinterpret_cast<char*>(lParam);
      if (buffer == nullptr || wParam == 0) return 0;
      // Copies at most wParam-1 characters and always terminates: a 4-byte buffer with text
      // "Hello" gets "Hel" and the call returns 3.
      std::size_t count = std::min<std::size_t>(window->text.size(), wParam - 1);
      std::memcpy(buffer, window->text.data(), count);
      buffer[count] = '\0';
      return static_cast<LRESULT>(count);
    }
    case WM_GETTEXTLENGTH:
      return static_cast<LRESULT>(window->text.size());
    case WM_SETFONT:
      window->font = reinterpret_cast<HFONT>(wParam);
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(window->font);
    case WM_SETREDRAW:
      window->redraw = wParam != 0;
      return 0;
    // Closing by default destroys the window; a procedure that handles WM_CLOSE itself can refuse.
    case WM_CLOSE:
      ::DestroyWindow(handle);
      return 0;
    default:
      return 0;
  }
}

// ---------------------------------------------------------------------------
// Relations
// ---------------------------------------------------------------------------

HWND GetParent(HWND handle) {
  Window* window = FindWindow(handle);
  if (window == nullptr) return nullptr;
  // A child reports its parent, a top-level window its owner.
  return window->parent != nullptr ? window->parent : window->owner;
}

// Searches direct children only and returns the first id match in child order; only a missing id,
// not an unknown dialog, sets ERROR_INVALID_PARAMETER.
HWND GetDlgItem(HWND dialog, int id) {
  Window* window = FindWindow(dialog);
  if (window == nullptr) return nullptr;
  for (HWND child : window->children) {
    Window* control = FindWindow(child);
    if (control != nullptr && control->id == id) return child;
  }
  SetError(ERROR_INVALID_PARAMETER);
  return nullptr;
}

int GetDlgCtrlID(HWND handle) {
  Window* window = FindWindow(handle);
  return window != nullptr ? window->id : 0;
}

// ---------------------------------------------------------------------------
// Focus and activation
// ---------------------------------------------------------------------------

HWND GetFocus() { return Live().focus; }

HWND SetFocus(HWND handle) {
  LiveState& live = Live();
  if (handle != nullptr && FindWindow(handle) == nullptr) {
    SetError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  HWND old = live.focus;
  // inKillFocus is set while the old focus window handles WM_KILLFOCUS, so a SetFocus made from
  // inside that handler lands here instead of starting a second hand-over.
  if (live.inKillFocus) {
    if (handle == old) {
      // The window losing the focus keeps it.
      live.focusOverridden = true;
      return old;
    }
    // A window losing the focus moves it elsewhere from its WM_KILLFOCUS
    // (validation puts it back on a field): that move wins.
    live.focus = handle;
    live.focusOverridden = true;
    // The new target gets WM_SETFOCUS at once; the outer call then sees focusOverridden and stops,
    // so the window first asked for never gets the focus.
    if (handle != nullptr) ::SendMessage(handle, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
    return old;
  }
  // Asking for the window that already has the focus sends nothing.
  if (handle == old) return old;
  // WM_KILLFOCUS names the intended new window; if A has the focus and its handler answers
  // SetFocus(B) with SetFocus(A), the outer call returns A and focus stays on A.
  if (old != nullptr && FindWindow(old) != nullptr) {
    live.inKillFocus = true;
    live.focusOverridden = false;
    ::SendMessage(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(handle), 0);
    LiveState& after = Live();
    after.inKillFocus = false;
    if (after.focusOverridden) return old;
  }
  // The old window's handler may have destroyed the target, and the focus then becomes null.
  if (handle != nullptr && FindWindow(handle) == nullptr) handle = nullptr;
  Live().focus = handle;
  if (handle != nullptr) ::SendMessage(handle, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
  // The previous focus is reported only if it survived the messages.
  return FindWindow(old) != nullptr ? old : nullptr;
}

HWND GetActiveWindow() { return Live().active; }

// Activation always lands on the top-level window of handle and sends no messages; an unknown
// handle leaves it unchanged and returns null.
HWND SetActiveWindow(HWND handle) {
  HWND old = Live().active;
  HWND top = TopLevelOf(handle);
  if (handle != nullptr && FindWindow(top) == nullptr) return nullptr;
  Live().active = top;
  return old;
}

// ---------------------------------------------------------------------------
// Placement
// ---------------------------------------------------------------------------

BOOL SetWindowPos(HWND handle, HWND /*insertAfter*/, int x, int y, int width, int height,
                  UINT flags) {
  Window* window = FindWindow(handle);
  if (window == nullptr) {
    SetError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  // A resizable window is placed within its tracking sizes, as when the
  // user drags its frame.
  if (!(flags & SWP_NOSIZE) && (window->style & WS_THICKFRAME)) {
    platform::internal::KeepWithinTrackingSizes(handle, &width, &height);
    // The window answered WM_GETMINMAXINFO during the clamp and may have destroyed itself, so its
    // record is looked up again.
    window = FindWindow(handle);
    if (window == nullptr) {
      SetError(ERROR_INVALID_HANDLE);
      return FALSE;
    }
  }
  // SWP_NOMOVE keeps the old corner and SWP_NOSIZE the old size; a negative size becomes zero.
  RECT old = window->rect;
  RECT next = old;
  if (!(flags & SWP_NOMOVE)) {
    next.left = x;
    next.top = y;
  }
  int newWidth = (flags & SWP_NOSIZE) ? Width(old) : std::max(width, 0);
  int newHeight = (flags & SWP_NOSIZE) ? Height(old) : std::max(height, 0);
  next.right = next.left + newWidth;
  next.bottom = next.top + newHeight;
  window->rect = next;
  // Only a real change of position or size invalidates and sends WM_MOVE or WM_SIZE below; the
  // show and hide flags apply either way.
  const bool moved = next.left != old.left || next.top != old.top || newWidth != Width(old) ||
                     newHeight != Height(old);
  if (moved && !(flags & SWP_NOREDRAW)) ::InvalidateRect(handle, nullptr, TRUE);
  window = FindWindow(handle);
  if (flags & SWP_SHOWWINDOW) window->style |= WS_VISIBLE;
  if (flags & SWP_HIDEWINDOW) window->style &= ~WS_VISIBLE;
  if (next.left != old.left || next.top != old.top) {
    // WM_MOVE carries the client origin within the parent's client area, 16 bits each: a move to
    // (100,50) with frame 4 left and 23 top reports (104,73).
    POINT origin{next.left + window->frame.left, next.top + window->frame.top};
    ::SendMessage(handle, WM_MOVE, 0,
                  MAKELPARAM(static_cast<WORD>(origin.x), static_cast<WORD>(origin.y)));
  }
  // WM_SIZE carries the client size without the frame: 300x200 with frame {4,23,4,4} reports
  // 292x173.
  if (newWidth != Width(old) || newHeight != Height(old)) {
    RECT client;
    ::GetClientRect(handle, &client);
    ::SendMessage(handle, WM_SIZE, SIZE_RESTORED,
                  MAKELPARAM(static_cast<WORD>(client.right), static_cast<WORD>(client.bottom)));
  }
  return TRUE;
}

// The repaint flag is ignored; SetWindowPos repaints whenever the position or size changes.
BOOL MoveWindow(HWND handle, int x, int y, int width, int height, BOOL /*repaint*/) {
  return ::SetWindowPos(handle, nullptr, x, y, width, height, SWP_NOZORDER);
}

BOOL GetWindowRect(HWND handle, RECT* rect) {
  Window* window = FindWindow(handle);
  if (window == nullptr || rect == nullptr) {
    SetError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  // A child's rectangle is stored relative to its parent's client area and converted to screen
  // coordinates here; a top-level one is already in screen coordinates.
  POINT origin = window->parent != nullptr ? ClientOrigin(window->parent) : POINT{0, 0};
  *rect = RECT{window->rect.left + origin.x, window->rect.top + origin.y,
               window->rect.right + origin.x, window->rect.bottom + origin.y};
  return TRUE;
}

BOOL GetClientRect(HWND handle, RECT* rect) {
  Window* window = FindWindow(handle);
  if (window == nullptr || rect == nullptr) {
    SetError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  // The client size is the window size less the frame on each side, clamped at zero.
  int width = Width(window->rect) - window->frame.left - window->frame.right;
  int height = Height(window->rect) - window->frame.top - window->frame.bottom;
  *rect = RECT{0, 0, std::max(width, 0), std::max(height, 0)};
  return TRUE;
}

BOOL ClientToScreen(HWND handle, POINT* point) {
  // An unknown window or null point fails without setting an error code.
  if (FindWindow(handle) == nullptr || point == nullptr) return FALSE;
  POINT origin = ClientOrigin(handle);
  point->x += origin.x;
  point->y += origin.y;
  return TRUE;
}

BOOL ScreenToClient(HWND handle, POINT* point) {
  if (FindWindow(handle) == nullptr || point == nullptr) return FALSE;
  POINT origin = ClientOrigin(handle);
  point->x -= origin.x;
  point->y -= origin.y;
  return TRUE;
}

// A null or unknown window counts as the screen, with origin (0,0).
int MapWindowPoints(HWND from, HWND to, POINT* points, UINT count) {
  POINT a = from != nullptr ? ClientOrigin(from) : POINT{0, 0};
  POINT b = to != nullptr ? ClientOrigin(to) : POINT{0, 0};
  int dx = a.x - b.x;
  int dy = a.y - b.y;
  for (UINT i = 0; points != nullptr && i < count; ++i) {
    points[i].x += dx;
    points[i].y += dy;
  }
  // Both offsets are packed into 16-bit words, so a shift of -5 stores 0xFFFB in the low word.
  return MAKELONG(static_cast<WORD>(dx), static_cast<WORD>(dy));
}

// The frame and caption values match the numbers ComputeFrame uses; unlisted metrics give 0.
int GetSystemMetrics(int index) {
  switch (index) {
    case SM_CXSCREEN: return Live().screenWidth;
    case SM_CYSCREEN: return Live().screenHeight;
    case SM_CYCAPTION: return 19;
    case SM_CXBORDER:
    case SM_CYBORDER: return 1;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME: return 3;
    case SM_CXFRAME:
    case SM_CYFRAME: return 4;
    case SM_CYSMCAPTION: return 16;
    case SM_CXMINTRACK: return 112;
    case SM_CYMINTRACK: return 27;
    default: return 0;
  }
}

// ---------------------------------------------------------------------------
// State
// ---------------------------------------------------------------------------

BOOL ShowWindow(HWND handle, int command) {
  // Any command other than SW_HIDE shows the window; the previous visibility is returned.
  Window* window = FindWindow(handle);
  if (window == nullptr) return FALSE;
  BOOL wasVisible = (window->style & WS_VISIBLE) ? TRUE : FALSE;
  bool show = command != SW_HIDE;
  if (show) {
    window->style |= WS_VISIBLE;
  } else {
    window->style &= ~WS_VISIBLE;
  }
  // Only a change of visibility sends WM_SHOWWINDOW, and only showing invalidates the window.
  if ((wasVisible != 0) != show) {
    if (show) ::InvalidateRect(handle, nullptr, TRUE);
    ::SendMessage(handle, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
  }
  return wasVisible;
}

// Visible only when the window and every parent carry WS_VISIBLE; owners are not checked, and an
// unknown handle gives FALSE.
BOOL IsWindowVisible(HWND handle) {
  Window* window = FindWindow(handle);
  while (window != nullptr) {
    if (!(window->style & WS_VISIBLE)) return FALSE;
    window = FindWindow(window->parent);
  }
  return FindWindow(handle) != nullptr ? TRUE : FALSE;
}

// Returns whether the window was disabled before the call.
BOOL EnableWindow(HWND handle, BOOL enable) {
  Window* window = FindWindow(handle);
  if (window == nullptr) return FALSE;
  BOOL wasDisabled = (window->style & WS_DISABLED) ? TRUE : FALSE;
  if (enable) {
    window->style &= ~WS_DISABLED;
  } else {
    window->style |= WS_DISABLED;
  }
  // WM_ENABLE goes out only when the enabled state actually changes.
  if ((wasDisabled == 0) != (enable != 0)) ::SendMessage(handle, WM_ENABLE, enable ? TRUE : FALSE, 0);
  return wasDisabled;
}

BOOL IsWindowEnabled(HWND handle) {
  Window* window = FindWindow(handle);
  return window != nullptr && !(window->style & WS_DISABLED) ? TRUE : FALSE;
}


// ---------------------------------------------------------------------------
// Text
// ---------------------------------------------------------------------------

BOOL SetWindowText(HWND handle, const char* text) {
  Window* window = FindWindow(handle);
  if (window == nullptr) return FALSE;
  // Each child's text change is logged on its top-level window as its id followed by the quoted
  // text, for example 7 "Ready", even when the text is unchanged.
  if (window->parent != nullptr) {
    // What a person sees change (modeless.h TakeControlTexts).
    if (Window* top = FindWindow(TopLevelOf(handle)))
      top->controlTexts.push_back(std::to_string(window->id) + " " + QuoteText(text != nullptr ? text : ""));
  }
  // A null text is sent as an empty text; the result is whatever the window's procedure answers to
  // WM_SETTEXT.
  return ::SendMessage(handle, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text != nullptr ? text : ""))
             ? TRUE
             : FALSE;
}

int GetWindowText(HWND handle, char* buffer, int size) {
  // The buffer is emptied first, so an unknown window still leaves a terminated empty string.
  if (buffer == nullptr || size <= 0) return 0;
  buffer[0] = '\0';
  if (FindWindow(handle) == nullptr) return 0;
  return static_cast<int>(
      ::SendMessage(handle, WM_GETTEXT, static_cast<WPARAM>(size), reinterpret_cast<LPARAM>(buffer)));
}

// The length is whatever the window's procedure answers, 0 for an unknown handle.
int GetWindowTextLength(HWND handle) {
  return static_cast<int>(::SendMessage(handle, WM_GETTEXTLENGTH, 0, 0));
}

// ---------------------------------------------------------------------------
// Dialog items
// ---------------------------------------------------------------------------

LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
  HWND item = ::GetDlgItem(dialog, id);
  return item != nullptr ? ::SendMessage(item, message, wParam, lParam) : 0;
}

BOOL SetDlgItemText(HWND dialog, int id, const char* text) {
  HWND item = ::GetDlgItem(dialog, id);
  return item != nullptr ? ::SetWindowText(item, text) : FALSE;
}

// A missing item leaves an empty, terminated buffer and returns 0.
UINT GetDlgItemText(HWND dialog, int id, char* buffer, int size) {
  HWND item = ::GetDlgItem(dialog, id);
  if (item == nullptr) {
    if (buffer != nullptr && size > 0) buffer[0] = '\0';
    return 0;
  }
  return static_cast<UINT>(::GetWindowText(item, buffer, size));
}

BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned) {
  char text[16];
  // With isSigned the bits are read as an int, so 4294967295 is written as -1; 16 bytes hold any
  // 32-bit value with its sign.
  if (isSigned) {
    std::snprintf(text, sizeof text, "%d", static_cast<int>(value));
  } else {
    std::snprintf(text, sizeof text, "%u", value);
  }
  return ::SetDlgItemText(dialog, id, text);
}

// Any failure returns 0 with translated left FALSE: " 42 " yields 42, while "12ab", an empty text,
// or a number outside int (signed) or 0 to UINT_MAX (unsigned) yield 0.
UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned) {
  if (translated != nullptr) *translated = FALSE;
  HWND item = ::GetDlgItem(dialog, id);
  if (item == nullptr) return 0;
  // The buffer is sized to the reported length plus the terminator, then cut at the first
  // terminator in case fewer characters came back.
  std::string text(static_cast<std::size_t>(std::max(::GetWindowTextLength(item), 0)) + 1, '\0');
  ::GetWindowText(item, text.data(), static_cast<int>(text.size()));
  text.resize(std::strlen(text.c_str()));
  // Only spaces and tabs are trimmed from both ends before parsing.
  std::size_t begin = text.find_first_not_of(" \t");
  std::size_t end = text.find_last_not_of(" \t");
  if (begin == std::string::npos) return 0;
  std::string number = text.substr(begin, end - begin + 1);
  if (!isSigned && !number.empty() && number[0] == '-') return 0;
  errno = 0;
  char* stop = nullptr;
  long long value = std::strtoll(number.c_str(), &stop, 10);
  if (stop == number.c_str() || *stop != '\0' || errno == ERANGE) return 0;
  // The parse is done in long long so values just beyond the 32-bit limits are seen and refused
  // rather than wrapped.
  if (isSigned ? (value < INT_MIN || value > INT_MAX) : (value < 0 || value > UINT_MAX)) return 0;
  if (translated != nullptr) *translated = TRUE;
  return static_cast<UINT>(value);
}

// Returns TRUE whenever the item exists, whatever it answers to BM_SETCHECK.
BOOL CheckDlgButton(HWND dialog, int id, UINT check) {
  HWND item = ::GetDlgItem(dialog, id);
  if (item == nullptr) return FALSE;
  ::SendMessage(item, BM_SETCHECK, check, 0);
  return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id) {
  HWND item = ::GetDlgItem(dialog, id);
  return item != nullptr ? static_cast<UINT>(::SendMessage(item, BM_GETCHECK, 0, 0)) : 0;
}

// Each direct child whose id lies from firstId to lastId gets BM_SETCHECK, whatever its class,
// checked only when its id equals checkId; the child list is copied since handlers may change it.
BOOL CheckRadioButton(HWND dialog, int firstId, int lastId, int checkId) {
  Window* window = FindWindow(dialog);
  if (window == nullptr) return FALSE;
  std::vector<HWND> children = window->children;
  for (HWND child : children) {
    Window* control = FindWindow(child);
    if (control == nullptr || control->id < firstId || control->id > lastId) continue;
    ::SendMessage(child, BM_SETCHECK, control->id == checkId ? BST_CHECKED : BST_UNCHECKED, 0);
  }
  return TRUE;
}

BOOL EndDialog(HWND dialog, INT_PTR result) {
  Window* window = FindWindow(dialog);
  if (window == nullptr || !window->dialog) {
    SetError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  // Only the result and the ended flag are recorded; a modeless dialog is also hidden, while a
  // modal one stays visible here.
  window->dialog->ended = true;
  window->dialog->result = result;
  if (!window->dialog->modal) ::ShowWindow(dialog, SW_HIDE);
  return TRUE;
}

namespace platform {

// Any negative count means no limit and is stored as -1; 0 makes the next top-level creation fail.
void FailTopLevelWindowAfter(int count) { Live().topLevelCreationsBeforeFailure = count < 0 ? -1 : count; }

// Reports the remaining budget, -1 when no limit is set or after the planned failure has happened.
int TopLevelWindowsBeforeFailure() { return Live().topLevelCreationsBeforeFailure; }

}  // namespace platform
