// The control classes: buttons (push, default, check box, radio button,
// group box, owner-drawn), static texts, edits, combo boxes and list boxes,
// and the generic class of plain windows.
#include <algorithm>
#include <cctype>
#include <cstring>

#include "internal.h"
#include "text_case.h"

namespace platform::internal {

LRESULT DialogClassProc(HWND, UINT, WPARAM, LPARAM);  // dialog_manager.cpp
LRESULT ListBoxProc(HWND, UINT, WPARAM, LPARAM);     // list_box.cpp

namespace {

// The limit reported while no limit was set, or after EM_LIMITTEXT 0.
constexpr int kDefaultEditLimit = 32767;

bool StartsIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && SameIgnoringCase(text.substr(0, prefix.size()), prefix);
}

}  // namespace

// A zero lParam reads as empty text.
std::string TextOf(LPARAM lParam) {
  return lParam != 0 ? std::string(reinterpret_cast<const char*>(lParam)) : std::string();
}

LRESULT CopyOut(const std::string& text, LPARAM lParam) {
  char* buffer = reinterpret_cast<char*>(lParam);
  if (buffer == nullptr) return -1;
  // The caller sized the buffer with the matching ...GETTEXTLEN message.
  std::memcpy(buffer, text.c_str(), text.size() + 1);
  // The answer is the length without the terminator, although the terminator is copied too.
  return static_cast<LRESULT>(text.size());
}

namespace {

LRESULT GenericProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  return ::DefWindowProc(handle, message, wParam, lParam);
}

void DrawOwnerButton(HWND handle, UINT action) {
  Window* window = FindWindow(handle);
  if (window == nullptr) return;
  // The drawing state joins pushed, focused and disabled. For example, a pushed button holding the
  // focus is drawn with ODS_SELECTED | ODS_FOCUS.
  UINT state = (window->pushed ? ODS_SELECTED : 0) | (Live().focus == handle ? ODS_FOCUS : 0) |
               ((window->style & WS_DISABLED) ? ODS_DISABLED : 0);
  RECT client;
  ::GetClientRect(handle, &client);
  DrawControlItem(handle, ODT_BUTTON, 0, action, state, client, 0);
}

LRESULT ButtonProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* window = FindWindow(handle);
  if (window == nullptr) return 0;
  switch (message) {
    case BM_GETCHECK:
      return window->check;
    case BM_SETCHECK:
      if (IsCheckBox(*window) || IsRadioButton(*window)) {
        // Check state is kept only for check boxes and radio buttons: BST_INDETERMINATE stores 2
        // and any other non-zero value stores 1; push buttons ignore the request.
        window->check = wParam == BST_INDETERMINATE ? 2 : (wParam != 0 ? 1 : 0);
      }
      return 0;
    case BM_GETSTATE:
      // The check state (0, 1 or 2) is joined with the pushed and focus bits.
      return window->check | (window->pushed ? BST_PUSHED : 0) | (Live().focus == handle ? BST_FOCUS : 0);
    case BM_SETSTATE:
      // Owner-drawn buttons redraw only when the pushed state really changes and the button has
      // already been painted.
      if (window->pushed != (wParam != 0)) {
        window->pushed = wParam != 0;
        if (ButtonType(*window) == BS_OWNERDRAW && IsPainted(handle)) DrawOwnerButton(handle, ODA_SELECT);
      }
      return 0;
    case WM_PAINT:
      if (ButtonType(*window) == BS_OWNERDRAW) DrawOwnerButton(handle, ODA_DRAWENTIRE);
      return 0;
    case BM_SETSTYLE:
      // Only the low word holds the button type, so the window styles in the high word stay.
      window->style = (window->style & 0xFFFF0000u) | (static_cast<DWORD>(wParam) & 0xFFFFu);
      return 0;
    case BM_CLICK: {
      // Hidden, disabled and group-box buttons take no click and send no notification.
      if (!(window->style & WS_VISIBLE) || (window->style & WS_DISABLED)) return 0;
      DWORD type = ButtonType(*window);
      if (type == BS_GROUPBOX) return 0;
      // The press gives the button the focus before the click is handled,
      // so that the control losing the focus is told first.
      ::SetFocus(handle);
      // The focus messages run handlers that may destroy this button, so the record is looked up
      // again before use.
      window = FindWindow(handle);
      if (window == nullptr) return 0;
      // A kill-focus handler that moved the focus elsewhere (back to a field
      // it refused, with a message) takes the click away, as a message box
      // shown while the mouse button is down does.
      if (::GetFocus() != handle) {
        RecordLine("  lost: the focus did not stay on the button, so the click did not happen");
        return 0;
      }
      if (type == BS_AUTOCHECKBOX) {
        window->check = window->check ? 0 : 1;
      } else if (type == BS_AUTO3STATE) {
        // A three-state box cycles 0, 1, 2, then back to 0.
        window->check = (window->check + 1) % 3;
      } else if (type == BS_OWNERDRAW) {
        // The user holds the button down, then lets it go.
        ::SendMessage(handle, BM_SETSTATE, TRUE, 0);
        ::SendMessage(handle, BM_SETSTATE, FALSE, 0);
        window = FindWindow(handle);
        if (window == nullptr) return 0;
      } else if (type == BS_AUTORADIOBUTTON) {
        for (HWND member : RadioGroupOf(handle)) {
          // The clicked radio button is checked and every other member of its group is cleared.
          if (Window* other = FindWindow(member)) other->check = member == handle ? 1 : 0;
        }
      }
      NotifyParent(handle, BN_CLICKED);
      return 0;
    }
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      if (ButtonType(*window) == BS_OWNERDRAW && IsPainted(handle)) DrawOwnerButton(handle, ODA_FOCUS);
      // The parent gets BN_SETFOCUS or BN_KILLFOCUS only when the button has the BS_NOTIFY style
      // and still exists after the drawing.
      if (FindWindow(handle) != nullptr && (window->style & BS_NOTIFY))
        NotifyParent(handle, message == WM_SETFOCUS ? BN_SETFOCUS : BN_KILLFOCUS);
      return 0;
    default:
      return ::DefWindowProc(handle, message, wParam, lParam);
  }
}

LRESULT StaticProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  return ::DefWindowProc(handle, message, wParam, lParam);
}

LRESULT EditProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* window = FindWindow(handle);
  if (window == nullptr) return 0;
  const int length = static_cast<int>(window->text.size());
  switch (message) {
    case WM_SETTEXT:
      window->text = TextOf(lParam);
      // New text puts the caret back at the start with no selection.
      window->selStart = window->selEnd = 0;
      return TRUE;
    case EM_SETSEL: {
      int start = static_cast<int>(static_cast<std::intptr_t>(wParam));
      int end = static_cast<int>(lParam);
      if (start < 0) {
        // A negative start collapses the selection onto its end.
        window->selStart = window->selEnd;  // remove the selection
        return 0;
      }
      // An end below zero or past the text means the end of the text. With a length of 5, (7, 2)
      // gives start 5 and end 2, so the selection is stored as 2 to 5.
      if (end < 0 || end > length) end = length;
      start = std::min(start, length);
      window->selStart = std::min(start, end);
      window->selEnd = std::max(start, end);
      return 0;
    }
    case EM_GETSEL:
      if (wParam != 0) *reinterpret_cast<DWORD*>(wParam) = static_cast<DWORD>(window->selStart);
      if (lParam != 0) *reinterpret_cast<DWORD*>(lParam) = static_cast<DWORD>(window->selEnd);
      // The packed answer holds each end in 16 bits; the pointer forms give the full values.
      return MAKELONG(static_cast<WORD>(window->selStart), static_cast<WORD>(window->selEnd));
    case EM_LIMITTEXT:
      // The limit is capped so it fits in an int; 0 leaves it unset and EM_GETLIMITTEXT answers
      // the default.
      window->limit = static_cast<int>(std::min<WPARAM>(wParam, 0x7FFFFFFE));
      return 0;
    case EM_GETLIMITTEXT:
      return window->limit > 0 ? window->limit : kDefaultEditLimit;
    case EM_SETREADONLY:
      if (wParam) {
        window->style |= ES_READONLY;
      } else {
        window->style &= ~ES_READONLY;
      }
      return TRUE;
    case WM_SETFOCUS:
      NotifyParent(handle, EN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      NotifyParent(handle, EN_KILLFOCUS);
      return 0;
    default:
      return ::DefWindowProc(handle, message, wParam, lParam);
  }
}

}  // namespace

// Combo boxes and list boxes share their list.
int InsertItem(Window* window, int index, ListItem item, bool sorted) {
  auto& items = window->items;
  if (sorted) {
    auto at = std::find_if(items.begin(), items.end(), [&](const ListItem& existing) {
      // In a sorted list the new item goes before the first item greater than it when case is
      // ignored, so it lands after items equal to it. Inserting "banana" into "apple", "Cherry"
      // gives index 1.
      return LowerCase(existing.text) > LowerCase(item.text);
    });
    index = static_cast<int>(at - items.begin());
  } else if (index < 0 || index > static_cast<int>(items.size())) {
    index = static_cast<int>(items.size());
  }
  items.insert(items.begin() + index, std::move(item));
  // The selected item keeps its place after the insertion; no selection (-1) is never shifted.
  if (window->curSel >= index) ++window->curSel;
  return index;
}

namespace {

int FindItem(const Window* window, WPARAM start, LPARAM lParam, bool exact) {
  std::string wanted = TextOf(lParam);
  int count = static_cast<int>(window->items.size());
  if (count == 0) return -1;
  int first = static_cast<int>(static_cast<std::intptr_t>(start));
  // The search begins after the start item and wraps around; a start below zero or past the end
  // begins at 0. With three items and start 1, the order is 2, 0, 1.
  first = (first < 0 || first >= count) ? 0 : first + 1;
  for (int n = 0; n < count; ++n) {
    int i = (first + n) % count;
    const std::string& text = window->items[static_cast<std::size_t>(i)].text;
    // Both searches ignore case: an exact one matches the whole text, and the other matches a
    // prefix, so empty text matches the first item searched.
    if (exact ? SameIgnoringCase(text, wanted) : StartsIgnoringCase(text, wanted)) return i;
  }
  return -1;
}

}  // namespace

bool ValidIndex(const Window* window, WPARAM index) {
  // The signed test catches a wParam carrying -1, which as unsigned would pass the size check.
  return static_cast<std::intptr_t>(index) >= 0 && index < window->items.size();
}

namespace {

LRESULT ComboBoxProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* window = FindWindow(handle);
  if (window == nullptr) return 0;
  const bool sorted = (window->style & CBS_SORT) != 0;
  auto selectIndex = [&](int index) {
    window->curSel = index;
    // The combo box's text always follows its selected item and is empty when nothing is selected.
    window->text = index >= 0 ? window->items[static_cast<std::size_t>(index)].text : std::string();
  };
  switch (message) {
    case CB_ADDSTRING:
      // An added string follows CBS_SORT, while an inserted one keeps the index it was given.
      return InsertItem(window, -1, ListItem{TextOf(lParam), 0, false}, sorted);
    case CB_INSERTSTRING:
      return InsertItem(window, static_cast<int>(static_cast<std::intptr_t>(wParam)),
                        ListItem{TextOf(lParam), 0, false}, false);
    case CB_DELETESTRING: {
      if (!ValidIndex(window, wParam)) return CB_ERR;
      int index = static_cast<int>(wParam);
      window->items.erase(window->items.begin() + index);
      // Deleting the selected item clears the selection; deleting an item before it moves the
      // selection down by one. The answer is the number of items left.
      if (window->curSel == index) {
        selectIndex(-1);
      } else if (window->curSel > index) {
        --window->curSel;
      }
      return static_cast<LRESULT>(window->items.size());
    }
    case CB_RESETCONTENT:
      window->items.clear();
      selectIndex(-1);
      return 0;
    case CB_GETCOUNT:
      return static_cast<LRESULT>(window->items.size());
    case CB_GETCURSEL:
      return window->curSel;
    case CB_SETCURSEL:
      if (!ValidIndex(window, wParam)) {
        // An index that is out of range, such as -1, clears the selection and answers CB_ERR.
        selectIndex(-1);
        return CB_ERR;
      }
      selectIndex(static_cast<int>(wParam));
      return window->curSel;
    case CB_GETLBTEXT:
      if (!ValidIndex(window, wParam)) return CB_ERR;
      return CopyOut(window->items[wParam].text, lParam);
    case CB_GETLBTEXTLEN:
      if (!ValidIndex(window, wParam)) return CB_ERR;
      return static_cast<LRESULT>(window->items[wParam].text.size());
    case CB_SETITEMDATA:
      if (!ValidIndex(window, wParam)) return CB_ERR;
      window->items[wParam].data = static_cast<DWORD_PTR>(lParam);
      return 0;
    case CB_GETITEMDATA:
      if (!ValidIndex(window, wParam)) return CB_ERR;
      return static_cast<LRESULT>(window->items[wParam].data);
    case CB_FINDSTRING:
      return FindItem(window, wParam, lParam, false);
    case CB_FINDSTRINGEXACT:
      return FindItem(window, wParam, lParam, true);
    case CB_SELECTSTRING: {
      // Selection by string uses the prefix search, starting after wParam.
      int index = FindItem(window, wParam, lParam, false);
      if (index < 0) return CB_ERR;
      selectIndex(index);
      return index;
    }
    case CB_LIMITTEXT:
      return TRUE;
    case WM_SETFOCUS:
      NotifyParent(handle, CBN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      NotifyParent(handle, CBN_KILLFOCUS);
      return 0;
    default:
      return ::DefWindowProc(handle, message, wParam, lParam);
  }
}

}  // namespace

bool LookUpClass(const char* name, WindowClass* windowClass, std::string* canonical) {
  static const struct {
    const char* name;
    WindowClass windowClass;
  } classes[] = {
      {"#32770", WindowClass::Dialog}, {"Button", WindowClass::Button},
      {"Static", WindowClass::Static}, {"Edit", WindowClass::Edit},
      {"ComboBox", WindowClass::ComboBox}, {"ListBox", WindowClass::ListBox},
      {"Window", WindowClass::Generic},
  };
  for (const auto& known : classes) {
    // Class names match without regard to case, and the caller receives the platform's spelling.
    if (SameIgnoringCase(name, known.name)) {
      *windowClass = known.windowClass;
      *canonical = known.name;
      return true;
    }
  }
  return false;
}

WNDPROC ClassProc(WindowClass windowClass) {
  switch (windowClass) {
    case WindowClass::Dialog: return DialogClassProc;
    case WindowClass::Button: return ButtonProc;
    case WindowClass::Static: return StaticProc;
    case WindowClass::Edit: return EditProc;
    case WindowClass::ComboBox: return ComboBoxProc;
    case WindowClass::ListBox: return ListBoxProc;
    case WindowClass::Generic: break;
  }
  // The "Window" class, and any value not named in the switch, get the plain default procedure.
  return GenericProc;
}

}  // namespace platform::internal
