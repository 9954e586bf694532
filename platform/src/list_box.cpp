// The list box class: items with data, single, multiple and extended
// selection, the top index and scrolling, owner-drawn items, and the
// user's clicks.
//
// Item height: an owner-drawn list box asks its parent with WM_MEASUREITEM
// when the dialog makes it; until then (and for other list boxes) an item
// is as high as the system font (tmHeight 16). The items shown are those
// that fit the client area whole: client height / item height, from the
// top index.
#include <algorithm>

#include "internal.h"
#include "platform/gdi.h"

namespace platform::internal {

namespace {

// Fixed and variable owner-draw count alike here, and both use the single height that ItemHeight
// answers.
bool IsOwnerDrawn(const Window& window) {
  return (window.style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0;
}

// Extended and multiple selection both keep a selected flag on each item, while other lists keep
// one selected index in curSel; this test decides which of the two the rest of the file reads.
bool IsMultiple(const Window& window) {
  return (window.style & (LBS_EXTENDEDSEL | LBS_MULTIPLESEL)) != 0;
}

// A height stored by LB_SETITEMHEIGHT (above zero) wins. Otherwise the screen's font height is
// asked on every call, and 16 is used when the metrics give none, so the answer is never zero or
// less.
int ItemHeight(const Window& window) {
  if (window.itemHeight > 0) return window.itemHeight;
  HDC screen = ::GetDC(nullptr);
  TEXTMETRIC metrics{};
  ::GetTextMetrics(screen, &metrics);
  ::ReleaseDC(nullptr, screen);
  return metrics.tmHeight > 0 ? metrics.tmHeight : 16;
}

int VisibleCount(HWND handle, const Window& window) {
  RECT client;
  ::GetClientRect(handle, &client);
  // Integer division drops a partly shown last row: a 100-pixel client with 16-pixel items gives
  // 6. A client shorter than one item gives 0.
  return client.bottom / ItemHeight(window);
}

bool IsShown(HWND handle, const Window& window, int index) {
  // This is the half-open range from the top index: with top 3 and 6 visible rows, items 3 to 8
  // are shown.
  return index >= window.topIndex && index < window.topIndex + VisibleCount(handle, window);
}

// The row is placed relative to the top index and spans the full client width. With top index 2
// and height 16, item 5 gets top 48 and bottom 64, and items above the top get negative
// coordinates.
RECT ItemRect(HWND handle, const Window& window, int index) {
  RECT client;
  ::GetClientRect(handle, &client);
  const int height = ItemHeight(window);
  const int top = (index - window.topIndex) * height;
  return RECT{0, top, client.right, top + height};
}

UINT ItemState(HWND handle, const Window& window, int index) {
  UINT state = 0;
  // In multiple lists the item's own flag decides; in single lists only the item at curSel counts
  // as selected.
  const bool selected = IsMultiple(window)
                            ? window.items[static_cast<std::size_t>(index)].selected
                            : window.curSel == index;
  if (selected) state |= ODS_SELECTED;
  // The caret is on item 0 until it moves.
  const int caret = window.curSel < 0 ? 0 : window.curSel;
  // The focus state needs both the platform focus on this list and the caret on this item, so an
  // unfocused list draws no focus rectangle.
  if (Live().focus == handle && caret == index) state |= ODS_FOCUS;
  return state;
}

// Draws one item now when the list is on the screen and shows it.
void DrawItemNow(HWND handle, int index, UINT action) {
  Window* window = FindWindow(handle);
  // Nothing is drawn for lists that draw themselves, or while IsPainted is false (a repaint
  // pending, redraw off or the list hidden), because the coming WM_PAINT draws every visible item
  // anyway.
  if (window == nullptr || !IsOwnerDrawn(*window) || !IsPainted(handle)) return;
  // An out-of-range index or an item scrolled off the screen is skipped, so callers may pass an
  // old curSel without checking it first.
  if (!ValidIndex(window, static_cast<WPARAM>(index)) || !IsShown(handle, *window, index)) return;
  DrawControlItem(handle, ODT_LISTBOX, index, action, ItemState(handle, *window, index),
                  ItemRect(handle, *window, index), window->items[static_cast<std::size_t>(index)].data);
}

void PaintItems(HWND handle) {
  Window* window = FindWindow(handle);
  if (window == nullptr || !IsOwnerDrawn(*window)) return;
  // A focused empty list still gets its focus rectangle: one item-high row is drawn with index -1
  // and zero data. An unfocused empty list draws nothing.
  if (window->items.empty()) {
    if (Live().focus != handle) return;
    RECT client;
    ::GetClientRect(handle, &client);
    DrawControlItem(handle, ODT_LISTBOX, -1, ODA_DRAWENTIRE, ODS_FOCUS,
                    RECT{0, 0, client.right, ItemHeight(*window)}, 0);
    return;
  }
  // The range of rows is fixed from the state before any drawing.
  const int first = window->topIndex;
  const int last = first + VisibleCount(handle, *window);
  for (int i = first; i < last; ++i) {
    window = FindWindow(handle);  // the drawing code may change the list
    // Drawing stops when the list is gone or has fewer items than rows, whether it was short to
    // begin with or the parent removed items while drawing.
    if (window == nullptr || i >= static_cast<int>(window->items.size())) return;
    DrawControlItem(handle, ODT_LISTBOX, i, ODA_DRAWENTIRE, ItemState(handle, *window, i),
                    ItemRect(handle, *window, i), window->items[static_cast<std::size_t>(i)].data);
  }
}

// The list's contents changed: it is painted again, and the top index stays
// within the items.
void ContentsChanged(HWND handle, Window* window) {
  const int count = static_cast<int>(window->items.size());
  // A top index past the end is pulled back to the last item: 5 items with top 7 give top 4, and
  // an empty list gives 0.
  if (window->topIndex >= count) window->topIndex = std::max(count - 1, 0);
  ::InvalidateRect(handle, nullptr, TRUE);
}

// Scrolls as little as possible. An item above the top becomes the top, and an item below the last
// shown row becomes that last row: with top 0 and 6 visible rows, item 9 gives top 4.
void ScrollIntoView(HWND handle, Window* window, int index) {
  // At least one row is assumed, so a client shorter than an item still scrolls the item to the
  // top.
  const int visible = std::max(VisibleCount(handle, *window), 1);
  int top = window->topIndex;
  if (index < top) top = index;
  if (index >= top + visible) top = index - visible + 1;
  // Only a real change of the top index invalidates the list; an invalidated list makes
  // DrawItemNow draw nothing until it is painted.
  if (top != window->topIndex) {
    window->topIndex = top;
    ::InvalidateRect(handle, nullptr, TRUE);
  }
}

// Moves the caret; the focus rectangle follows it.
void MoveCaret(HWND handle, int index) {
  Window* window = FindWindow(handle);
  // Moving the caret to where it already is draws nothing.
  if (window == nullptr || window->curSel == index) return;
  const int old = window->curSel;
  window->curSel = index;
  // curSel always moves, but focus rectangles are drawn only when the list has the focus.
  if (Live().focus != handle) return;
  // The old item is drawn first, after curSel has changed, so ItemState no longer gives it
  // ODS_FOCUS and its rectangle is removed.
  DrawItemNow(handle, old, ODA_FOCUS);
  DrawItemNow(handle, index, ODA_FOCUS);
}

// Changes only the per-item flag that multiple lists use. An invalid index is ignored, and an
// unchanged flag draws nothing, so selecting every item redraws only the items that changed.
void SetSelected(HWND handle, int index, bool selected) {
  Window* window = FindWindow(handle);
  if (window == nullptr || !ValidIndex(window, static_cast<WPARAM>(index))) return;
  ListItem& item = window->items[static_cast<std::size_t>(index)];
  if (item.selected == selected) return;
  item.selected = selected;
  DrawItemNow(handle, index, ODA_SELECT);
}

}  // namespace

LRESULT ListBoxProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* window = FindWindow(handle);
  if (window == nullptr) return 0;
  const bool multiple = IsMultiple(*window);
  // Owner-drawn lists without LBS_HASSTRINGS keep each lParam as item data; all other lists keep
  // text.
  const bool keepsStrings = !IsOwnerDrawn(*window) || (window->style & LBS_HASSTRINGS);
  auto makeItem = [&](LPARAM value) {
    ListItem item;
    if (keepsStrings) {
      item.text = TextOf(value);
    } else {
      item.data = static_cast<DWORD_PTR>(value);
    }
    return item;
  };
  auto& items = window->items;
  switch (message) {
    case LB_ADDSTRING:
    case LB_INSERTSTRING: {
      // The insert position is sign-extended so that -1 in wParam arrives as -1. LB_ADDSTRING
      // always passes -1 and sorts only string lists with LBS_SORT; LB_INSERTSTRING keeps the
      // position it is given.
      const int at = message == LB_ADDSTRING ? -1 : static_cast<int>(static_cast<std::intptr_t>(wParam));
      const bool sorted = message == LB_ADDSTRING && keepsStrings && (window->style & LBS_SORT);
      const int index = InsertItem(window, at, makeItem(lParam), sorted);
      ContentsChanged(handle, window);
      return index;
    }
    case LB_DELETESTRING: {
      if (!ValidIndex(window, wParam)) return LB_ERR;
      int index = static_cast<int>(wParam);
      items.erase(items.begin() + index);
      // A selection on the deleted item is cleared and a selection below it moves up one: curSel 4
      // with item 2 deleted becomes 3. The anchor is reset only when it now lies past the end.
      if (window->curSel == index) {
        window->curSel = -1;
      } else if (window->curSel > index) {
        --window->curSel;
      }
      if (window->anchor >= static_cast<int>(items.size())) window->anchor = -1;
      ContentsChanged(handle, window);
      // The answer is the count of items left.
      return static_cast<LRESULT>(items.size());
    }
    case LB_RESETCONTENT:
      items.clear();
      window->curSel = -1;
      window->anchor = -1;
      // Resetting clears the selection, the anchor and the scroll position, not only the items.
      window->topIndex = 0;
      ContentsChanged(handle, window);
      return 0;
    case LB_GETCOUNT:
      return static_cast<LRESULT>(items.size());
    case LB_SETSEL: {
      if (!multiple) return LB_ERR;
      const int index = static_cast<int>(lParam);
      // Index -1 sets every item's flag without scrolling or moving the caret; a single index
      // scrolls into view, then sets its flag and moves the caret there.
      if (index == -1) {
        for (int i = 0; i < static_cast<int>(items.size()); ++i) SetSelected(handle, i, wParam != 0);
        return 0;
      }
      if (!ValidIndex(window, static_cast<WPARAM>(index))) return LB_ERR;
      ScrollIntoView(handle, window, index);
      SetSelected(handle, index, wParam != 0);
      MoveCaret(handle, index);
      return 0;
    }
    case LB_GETSEL:
      if (!ValidIndex(window, wParam)) return LB_ERR;
      // In a single-selection list this asks whether wParam is the one selected item.
      return multiple ? (items[wParam].selected ? 1 : 0) : (window->curSel == static_cast<int>(wParam));
    case LB_SETCURSEL: {
      // Not allowed on multiple lists. An invalid index clears the selection and redraws the old
      // item, and answers 0 only when wParam is -1 and LB_ERR otherwise.
      if (multiple) return LB_ERR;
      const int old = window->curSel;
      if (!ValidIndex(window, wParam)) {
        window->curSel = -1;
        DrawItemNow(handle, old, ODA_SELECT);
        return static_cast<std::intptr_t>(wParam) == -1 ? 0 : LB_ERR;
      }
      // Scrolling comes before the redraw. When it scrolls, the list becomes invalid, both
      // DrawItemNow calls draw nothing, and the next paint shows the new selection.
      ScrollIntoView(handle, window, static_cast<int>(wParam));
      window->curSel = static_cast<int>(wParam);
      DrawItemNow(handle, old, ODA_SELECT);
      DrawItemNow(handle, window->curSel, ODA_SELECT);
      return window->curSel;
    }
    case LB_GETCURSEL:
      return window->curSel;
    case LB_GETCARETINDEX:
      // The caret index uses the same fallback to item 0 as ItemState, so the answer matches the
      // focus rectangle that is drawn.
      return window->curSel < 0 ? 0 : window->curSel;
    case LB_SETCARETINDEX:
      if (!ValidIndex(window, wParam)) return LB_ERR;
      MoveCaret(handle, static_cast<int>(wParam));
      return 0;
    case LB_GETSELCOUNT: {
      if (!multiple) return LB_ERR;
      return std::count_if(items.begin(), items.end(), [](const ListItem& item) { return item.selected; });
    }
    case LB_GETSELITEMS: {
      if (!multiple) return LB_ERR;
      // Up to wParam selected indexes are written in ascending order into the caller's array. A
      // null array gives 0, and the answer is the number written.
      int* out = reinterpret_cast<int*>(lParam);
      int room = static_cast<int>(wParam);
      int count = 0;
      for (std::size_t i = 0; i < items.size() && count < room && out != nullptr; ++i) {
        if (items[i].selected) out[count++] = static_cast<int>(i);
      }
      return count;
    }
    case LB_GETTOPINDEX:
      return window->topIndex;
    case LB_SETTOPINDEX:
      // The new top must be an existing item, except 0 on an empty list; nothing is redrawn when
      // it is unchanged.
      if (!ValidIndex(window, wParam) && !(wParam == 0 && items.empty())) return LB_ERR;
      if (window->topIndex != static_cast<int>(wParam)) {
        window->topIndex = static_cast<int>(wParam);
        ::InvalidateRect(handle, nullptr, TRUE);
      }
      return 0;
    case LB_GETITEMHEIGHT:
      return ItemHeight(*window);
    case LB_SETITEMHEIGHT:
      // Only the low word of lParam is used and zero is refused. The height then replaces the font
      // height for every item, which changes VisibleCount and ItemRect.
      if (LOWORD(static_cast<std::uintptr_t>(lParam)) == 0) return LB_ERR;
      window->itemHeight = LOWORD(static_cast<std::uintptr_t>(lParam));
      ::InvalidateRect(handle, nullptr, TRUE);
      return 0;
    case LB_GETITEMRECT: {
      // The rectangle is relative to the current top index, so items above it come back with
      // negative coordinates.
      if (!ValidIndex(window, wParam) || lParam == 0) return LB_ERR;
      *reinterpret_cast<RECT*>(lParam) = ItemRect(handle, *window, static_cast<int>(wParam));
      return 0;
    }
    case LB_GETTEXT:
      if (!ValidIndex(window, wParam)) return LB_ERR;
      if (!keepsStrings) {
        // A list without strings copies the item data into the lParam buffer; a null buffer only
        // gets the size answered.
        if (lParam != 0) *reinterpret_cast<DWORD_PTR*>(lParam) = items[wParam].data;
        return sizeof(DWORD_PTR);
      }
      return CopyOut(items[wParam].text, lParam);
    case LB_GETTEXTLEN:
      if (!ValidIndex(window, wParam)) return LB_ERR;
      // The length follows the same rule as LB_GETTEXT: the text length for string lists, the data
      // size otherwise.
      return keepsStrings ? static_cast<LRESULT>(items[wParam].text.size()) : sizeof(DWORD_PTR);
    case LB_SETITEMDATA:
      if (!ValidIndex(window, wParam)) return LB_ERR;
      // Item data can be set on any list; on a list without strings it replaces the value given at
      // insert.
      items[wParam].data = static_cast<DWORD_PTR>(lParam);
      return 0;
    case LB_GETITEMDATA:
      if (!ValidIndex(window, wParam)) return LB_ERR;
      return static_cast<LRESULT>(items[wParam].data);
    case WM_PAINT:
      PaintItems(handle);
      return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      // Only painted owner-drawn lists redraw at once. An empty list is invalidated because
      // PaintItems draws its focus row, and a non-empty one redraws the item at curSel with
      // ODA_FOCUS.
      if (IsOwnerDrawn(*window) && IsPainted(handle)) {
        if (items.empty()) {
          ::InvalidateRect(handle, nullptr, TRUE);
        } else {
          DrawItemNow(handle, window->curSel, ODA_FOCUS);
        }
      }
      // The window is looked up again because the drawing above runs the parent's code, which may
      // destroy the list.
      if (Window* still = FindWindow(handle); still != nullptr && (still->style & LBS_NOTIFY))
        NotifyParent(handle, message == WM_SETFOCUS ? LBN_SETFOCUS : LBN_KILLFOCUS);
      return 0;
    default:
      return ::DefWindowProc(handle, message, wParam, lParam);
  }
}

// Acts out a user's click on an item and answers an empty string when it happened, or a text
// saying why it could not.
std::string ClickListItem(HWND list, int item, int modifier, bool doubleClick) {
  Window* window = FindWindow(list);
  if (window == nullptr || window->windowClass != WindowClass::ListBox) return "not a list box";
  const int count = static_cast<int>(window->items.size());
  if (item < 0 || item >= count)
    return "the list has no item " + std::to_string(item) + " (it has " + std::to_string(count) + ")";
  // The press gives the list the focus; the user scrolled the item into view.
  ::SetFocus(list);
  // The list is looked up again after SetFocus, because focus handlers run other code, and the
  // click is refused if the focus did not arrive.
  window = FindWindow(list);
  if (window == nullptr || ::GetFocus() != list) return "the focus did not move to the list";
  ScrollIntoView(list, window, item);
  if (IsMultiple(*window)) {
    const bool extended = (window->style & LBS_EXTENDEDSEL) != 0;
    if (extended && modifier == kShiftClick) {
      // A shift-click in an extended list selects the inclusive range from the anchor to the item
      // and clears every other item, and the anchor stays: anchor 2 and a click on 5 select 2 to
      // 5. With no anchor yet, the item alone is selected.
      const int anchor = window->anchor >= 0 ? window->anchor : item;
      const int low = std::min(anchor, item);
      const int high = std::max(anchor, item);
      for (int i = 0; i < count; ++i) SetSelected(list, i, i >= low && i <= high);
      // Each anchor update looks the window up again, since SetSelected draws through the parent.
      if (Window* still = FindWindow(list)) still->anchor = anchor;
    } else if (!extended || modifier == kCtrlClick) {
      SetSelected(list, item, !window->items[static_cast<std::size_t>(item)].selected);
      if (Window* still = FindWindow(list)) still->anchor = item;
    } else {
      // A plain click in an extended list leaves the clicked item as the only selection.
      for (int i = 0; i < count; ++i) SetSelected(list, i, i == item);
      if (Window* still = FindWindow(list)) still->anchor = item;
    }
    MoveCaret(list, item);
  } else {
    const int old = window->curSel;
    // A single-selection click sets curSel directly; clicking the item already selected still
    // redraws it and still notifies.
    window->curSel = item;
    DrawItemNow(list, old, ODA_SELECT);
    DrawItemNow(list, item, ODA_SELECT);
  }
  window = FindWindow(list);
  if (window == nullptr) return "";
  // With LBS_NOTIFY every click sends LBN_SELCHANGE even when nothing changed, and a double-click
  // adds LBN_DBLCLK only if the list survived the first notification.
  if (window->style & LBS_NOTIFY) {
    NotifyParent(list, LBN_SELCHANGE);
    if (doubleClick && FindWindow(list) != nullptr) NotifyParent(list, LBN_DBLCLK);
  }
  return "";
}

}  // namespace platform::internal
