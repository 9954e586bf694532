// The list window's layout and drawing: the controls follow the window's
// size, the rows, column headers, navigation buttons, size grip and
// separator are drawn by the window (owner-drawn).
#include <cstring>
#include <string>

#include "annotation_list/list_ids.h"
#include "annotation_list/list_module.h"
#include "annotation_list/list_window.h"
#include "annotation_list/row_text.h"
#include "annotation_list/row_text_format.h"
#include "annotation_list/window_placement.h"
#include "frame/host/binding.h"
#include "frame/scope/gdi_holders.h"

namespace ombra::glintlist {

namespace {

inline constexpr COLORREF kWhite = 0xFFFFFF;
inline constexpr COLORREF kBlack = 0x000000;

// Reads the screen's horizontal and vertical pixels per logical inch and turns them into a scale
// by ScaleOf; the screen device context is released before returning.
Scale ScreenScale() {
  const HDC screen = ::GetDC(nullptr);
  const Scale scale = ScaleOf(::GetDeviceCaps(screen, LOGPIXELSX), ::GetDeviceCaps(screen, LOGPIXELSY));
  ::ReleaseDC(nullptr, screen);
  return scale;
}

// A window's rectangle in the client coordinates of `window`.
RECT ClientRectOf(HWND window, HWND of) {
  // With the window itself as `of`, the result is its outer rectangle, frame included, in its own
  // client coordinates, so left and top can be negative.
  RECT rect{};
  ::GetWindowRect(of, &rect);
  ::MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

void Place(HWND window, int id, int x, int y, int width, int height) {
  // A control missing from the dialog is skipped.
  if (const HWND control = ::GetDlgItem(window, id)) ::MoveWindow(control, x, y, width, height, TRUE);
}

// Truncates toward zero: 48 * 1.3 = 62.4 gives 62.
int Trunc(float value) { return static_cast<int>(value); }

// The row text of list item `position`, from its row.
void RowText(UINT position, char* out) {
  out[0] = '\0';
  // itemID is unsigned, so the -1 of an empty list also fails the bound and gives empty text.
  if (ListRows == nullptr || position >= static_cast<UINT>(ListRowCount)) return;
  FormatRowTextForRow(ListRows[position], out);
}

void DrawRow(HWND dialog, HFONT listFont, const DRAWITEMSTRUCT& item) {
  char text[kRowTextSize];
  RowText(item.itemID, text);
  // Tab stops: 0, then the distances from the list's left edge to the left
  // edges of the Page, Information and Created headers.
  RECT list{};
  ::GetWindowRect(item.hwndItem, &list);
  // Four stops, the first at 0: with the list's left edge at 100 and the Page header's at 260, the
  // second stop is 160.
  int stops[4] = {0, 0, 0, 0};
  const int headers[3] = {kPageHeaderId, kInformationHeaderId, kCreatedHeaderId};
  for (int i = 0; i < 3; ++i) {
    RECT header{};
    ::GetWindowRect(::GetDlgItem(dialog, headers[i]), &header);
    stops[i + 1] = header.left - list.left;
  }
  const HDC dc = item.hDC;
  RECT rect = item.rcItem;
  // The brush is freed by its holder at the end of the function.
  const frame::HeldGdiObject<HBRUSH> white(::CreateSolidBrush(kWhite));
  ::FillRect(dc, &rect, white.Get());
  // The previous text colour is kept and set again after drawing.
  const COLORREF color = ::SetTextColor(dc, kBlack);
  {
    // The list font is selected only while the text is drawn and is deselected when the scope
    // ends.
    const frame::GdiSelection font(dc, listFont);
    ::TabbedTextOut(dc, rect.left + 1, rect.top + 1, text, static_cast<int>(std::strlen(text)), 4, stops, 0);
  }
  ::SetTextColor(dc, color);
  // Selection is shown by inverting the finished row; an ODA_SELECT alone then inverts it again to
  // toggle.
  if (item.itemState & ODS_SELECTED) ::InvertRect(dc, &rect);
  if (item.itemState & ODS_FOCUS) ::DrawFocusRect(dc, &rect);
}

// A column header: its word with the first letter underlined, no face.
void DrawHeader(const DRAWITEMSTRUCT& item) {
  // Labels longer than 63 characters are cut.
  char label[64] = "";
  ::GetWindowText(item.hwndItem, label, sizeof label);
  std::string word;
  for (const char* c = label; *c != '\0'; ++c) {
    // Every '&' is dropped: "&Type" becomes "Type".
    if (*c != '&') word += *c;
  }
  if (word.empty()) return;
  const HDC dc = item.hDC;
  LOGFONT held{};
  // The font selected in the DC is copied with underlining on, so the first letter matches the
  // rest of the word in everything else.
  const HFONT heldFont = platform::CurrentFont(dc);
  ::GetObject(heldFont, sizeof held, &held);
  held.lfUnderline = TRUE;
  const frame::HeldGdiObject<HFONT> underlined(::CreateFontIndirect(&held));
  int mode = 0;
  UINT align = 0;
  {
    // The first letter underlined; the held font is selected again after it.
    const frame::GdiSelection first(dc, underlined.Get());
    mode = ::SetBkMode(dc, TRANSPARENT);
    // TA_UPDATECP makes TextOut draw at the DC's current position and advance it, so the 0,0
    // arguments are ignored and the second TextOut continues right after the first letter.
    align = ::SetTextAlign(dc, TA_UPDATECP);
    ::TextOut(dc, 0, 0, word.c_str(), 1);
  }
  ::TextOut(dc, 0, 0, word.c_str() + 1, static_cast<int>(word.size() - 1));
  ::SetTextAlign(dc, align);
  ::SetBkMode(dc, mode);
}

void DrawSizeGrip(HBITMAP grip, const DRAWITEMSTRUCT& item) {
  // Draws through the grip control's own window DC rather than the item's, copying the bitmap at
  // its natural size to the top-left corner.
  const frame::HeldWindowDC dc(item.hwndItem);
  const frame::HeldMemoryDC memory(dc.Get());
  const frame::GdiSelection selected(memory.Get(), grip);
  BITMAP info{};
  ::GetObject(grip, sizeof info, &info);
  ::BitBlt(dc.Get(), 0, 0, info.bmWidth, info.bmHeight, memory.Get(), 0, 0, SRCCOPY);
}

// Only the etched top edge of the separator's client area is drawn.
void DrawSeparator(const DRAWITEMSTRUCT& item) {
  RECT rect{};
  ::GetClientRect(item.hwndItem, &rect);
  ::DrawEdge(item.hDC, &rect, EDGE_ETCHED, BF_TOP);
}

}  // namespace

void LayOutListWindow(CWnd* windowObject) {
  const HWND window = windowObject->m_hWnd;
  const Scale scale = ScreenScale();
  // Distances from the window's bottom: at a scale of 1.5, b48 is 72 and b20 is 30.
  const int b48 = Trunc(48 * scale.y);
  const int b20 = Trunc(20 * scale.y);
  // The outer rectangle in client coordinates, so bottom includes the lower frame.
  const RECT w = ClientRectOf(window, window);
  auto placeOnRow = [&](int id, int fromBottom) {
    const HWND control = ::GetDlgItem(window, id);
    if (control == nullptr) return;
    const RECT r = ClientRectOf(window, control);
    // Only the top changes; x, width and height stay as they are.
    Place(window, id, r.left, w.bottom - fromBottom, r.right - r.left, r.bottom - r.top);
  };
  for (int id : {kFirstButtonId, kPreviousButtonId, kNextButtonId, kLastButtonId, kSelectAllId, kDeleteId,
                 kPropertiesId, kTimeStampId})
    placeOnRow(id, b48);
  // Inset 6 pixels on each side, 24 scaled pixels above the bottom and 4 scaled pixels tall.
  Place(window, kSeparatorId, w.left + 6, Trunc(static_cast<float>(w.bottom) - 24 * scale.y),
        w.right - w.left - 12, Trunc(4 * scale.y));
  if (const HWND grip = ::GetDlgItem(window, kSizeGripId)) {
    const RECT r = ClientRectOf(window, grip);
    const int width = r.right - r.left;
    const int height = r.bottom - r.top;
    // Kept at its size and anchored to the bottom-right corner.
    Place(window, kSizeGripId, w.right - width, w.bottom - height, width, height);
  }
  placeOnRow(kExportId, b48);
  placeOnRow(kFirstStatusId, b20);
  if (const HWND field = ::GetDlgItem(window, kSecondStatusId)) {
    const RECT r = ClientRectOf(window, field);
    // Stretched so its right edge stops 21 scaled pixels short of the right edge: with right 600,
    // scale 1 and left 300, the width is 279.
    Place(window, kSecondStatusId, r.left, w.bottom - b20,
          Trunc(static_cast<float>(w.right) - 21 * scale.y) - r.left, r.bottom - r.top);
  }
  if (const HWND created = ::GetDlgItem(window, kCreatedHeaderId)) {
    const RECT r = ClientRectOf(window, created);
    // Only x moves, 158 horizontally scaled pixels from the right edge; the header keeps its top
    // and size.
    Place(window, kCreatedHeaderId, Trunc(static_cast<float>(w.right) - 158 * scale.x), r.top,
          r.right - r.left, r.bottom - r.top);
  }
}

void CAnnotListDlg::OnSize(UINT type, int cx, int cy) {
  // The base handler runs first; the list box is then placed at 7,28 with fixed margins: cx 600
  // and cy 400 give 586 by 320.
  CDialog::OnSize(type, cx, cy);
  LayOutListWindow(this);
  if (const HWND list = ::GetDlgItem(m_hWnd, kListId)) ::MoveWindow(list, 7, 28, cx - 14, cy - 80, TRUE);
  // Repaints the whole window at once, erasing first, so controls left at old positions do not
  // remain on screen.
  RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

void CAnnotListDlg::OnPaint() {
  // Constructing CPaintDC begins and ends the paint, which validates the update region; without it
  // WM_PAINT would keep arriving.
  CPaintDC dc(this);  // the controls paint themselves
}

void CAnnotListDlg::OnMeasureItem(int id, LPMEASUREITEMSTRUCT item) {
  if (item->CtlType == ODT_LISTBOX) {
    // The window's own device context as it comes, no font selected.
    CDC* dc = GetDC();
    TEXTMETRIC metrics{};
    dc->GetTextMetrics(&metrics);
    ReleaseDC(dc);
    // The row height follows the default font of the window's DC, not m_listFont.
    item->itemHeight = static_cast<UINT>(metrics.tmHeight);
  }
  CDialog::OnMeasureItem(id, item);
}

void CAnnotListDlg::OnDrawItem(int id, LPDRAWITEMSTRUCT item) {
  switch (id) {
    case kListId:
      // While the list is not open nothing is drawn here and the base handler gets the item; drawn
      // list items return at 1095 without it.
      if (ListOpen != 1) break;
      if (item->itemAction & ODA_DRAWENTIRE) {
        // An item id of -1 means the list has no items: only the focus rectangle is drawn.
        if (static_cast<int>(item->itemID) == -1) {
          ::DrawFocusRect(item->hDC, &item->rcItem);  // an empty list
        } else {
          DrawRow(m_hWnd, m_listFont.GetHandle(), *item);
        }
      } else if (item->itemAction & ODA_SELECT) {
        ::InvertRect(item->hDC, &item->rcItem);
      } else if (item->itemAction & ODA_FOCUS) {
        ::DrawFocusRect(item->hDC, &item->rcItem);
      }
      return;
    case kTypeHeaderId:
    case kPageHeaderId:
    case kInformationHeaderId:
    case kCreatedHeaderId:
      DrawHeader(*item);
      break;
    case kSizeGripId:
      DrawSizeGrip(m_sizeGrip.GetHandle(), *item);
      break;
    case kSeparatorId:
      DrawSeparator(*item);
      break;
    default:
      // Every other control id goes here; DrawNavigationButton declines ids outside the navigation
      // button range.
      DrawNavigationButton(this, item);
      break;
  }
  CDialog::OnDrawItem(id, item);
}

bool DrawNavigationButton(CWnd*, LPDRAWITEMSTRUCT item) {
  const int id = static_cast<int>(item->CtlID);
  // Only owner-drawn buttons with ids from kFirstButtonId to kLastButtonId are drawn.
  if (item->CtlType != ODT_BUTTON || id < kFirstButtonId || id > kLastButtonId) return false;
  if (!(item->itemAction & (ODA_DRAWENTIRE | ODA_SELECT | ODA_FOCUS))) return false;
  // The bitmap resource id is the control id, plus kPressedBitmapOffset while the button is
  // pressed.
  const int bitmapId = id + ((item->itemState & ODS_SELECTED) ? kPressedBitmapOffset : 0);
  // Loaded afresh for each draw and freed by its holder on return.
  const frame::HeldGdiObject<HBITMAP> held(::LoadBitmap(frame::ModuleInstance(), MAKEINTRESOURCE(bitmapId)));
  const HBITMAP bitmap = held.Get();
  if (bitmap == nullptr) return false;
  const HDC dc = item->hDC;
  const frame::HeldMemoryDC memoryDC(dc);
  const HDC memory = memoryDC.Get();
  const frame::GdiSelection selected(memory, bitmap);
  ::SetStretchBltMode(dc, BLACKONWHITE);
  BITMAP info{};
  ::GetObject(bitmap, sizeof info, &info);
  const RECT& rect = item->rcItem;
  const int width = rect.right - rect.left;
  const int height = rect.bottom - rect.top;
  // An exact fit is copied directly; otherwise the bitmap is scaled to the item: a 16 by 16 bitmap
  // in a 24 by 24 button is scaled by 1.5.
  if (width == info.bmWidth && height == info.bmHeight) {
    ::BitBlt(dc, rect.left, rect.top, width, height, memory, 0, 0, SRCCOPY);
  } else {
    ::StretchBlt(dc, rect.left, rect.top, width, height, memory, 0, 0, info.bmWidth, info.bmHeight, SRCCOPY);
  }
  if (item->itemState & ODS_FOCUS) {
    // The focus rectangle is inset 3 pixels from the button's edges.
    RECT focus{rect.left + 3, rect.top + 3, rect.right - 3, rect.bottom - 3};
    ::DrawFocusRect(dc, &focus);
  }
  // True means the button was drawn; OnDrawItem does not use the answer.
  return true;
}

}  // namespace ombra::glintlist
