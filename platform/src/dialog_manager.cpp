// The dialog manager: dialogs made from templates, the dialog window class,
// and the focus and default-button rules.
//
// Dialog units: the template's font gives the base units. For an 8-point
// font at 96 dots per inch they are 6 pixels across and 13 down (the
// average character of 8-point "MS Sans Serif"); they scale with the
// point size and the screen's dots per inch. A horizontal dialog unit is a
// quarter of the base width, a vertical one an eighth of the base height:
// x pixels = MulDiv(x, baseX, 4), y pixels = MulDiv(y, baseY, 8).
#include <cstdio>

#include "internal.h"
#include "platform/gdi.h"
#include "platform/wnd.h"

namespace platform::internal {

namespace {

struct BaseUnits {
  int x;
  int y;
};

// The base units follow the comment above; an 8-point font at 96 dpi gives MulDiv(48, 96, 768) = 6
// and MulDiv(104, 96, 768) = 13.
BaseUnits BaseUnitsOf(const rc::DialogTemplate& dialog) {
  const LiveState& live = Live();
  return BaseUnits{::MulDiv(6 * dialog.pointSize, live.dpiX, 96 * 8),
                   ::MulDiv(13 * dialog.pointSize, live.dpiY, 96 * 8)};
}

// With base.x 6, 200 units give 300 pixels; with base.y 13, 80 units give 130 pixels.
int UnitsX(int units, const BaseUnits& base) { return ::MulDiv(units, base.x, 4); }
int UnitsY(int units, const BaseUnits& base) { return ::MulDiv(units, base.y, 8); }

// An owner-drawn list box asks its dialog how high its items are, as soon
// as it exists (the dialog's object is attached by then).
void MeasureListItems(HWND dialog, HWND list) {
  RECT client;
  ::GetClientRect(list, &client);
  MEASUREITEMSTRUCT measure{ODT_LISTBOX, static_cast<UINT>(::GetDlgCtrlID(list)), 0,
                            static_cast<UINT>(client.right),
                            static_cast<UINT>(::SendMessage(list, LB_GETITEMHEIGHT, 0, 0)), 0};
  ::SendMessage(dialog, WM_MEASUREITEM, measure.CtlID, reinterpret_cast<LPARAM>(&measure));
  // A height of zero from the dialog leaves the list box's own height in place.
  if (measure.itemHeight > 0)
    ::SendMessage(list, LB_SETITEMHEIGHT, 0, MAKELPARAM(static_cast<WORD>(measure.itemHeight), 0));
}

}  // namespace

LRESULT DialogClassProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* window = FindWindow(handle);
  if (window == nullptr) return 0;
  switch (message) {
    // A WM_CLOSE becomes a BN_CLICKED for IDCANCEL, passing the Cancel button's handle, or null
    // when there is none.
    case WM_CLOSE: {
      // The close box is a Cancel.
      HWND cancel = ::GetDlgItem(handle, IDCANCEL);
      ::SendMessage(handle, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                    reinterpret_cast<LPARAM>(cancel));
      return 0;
    }
    case DM_GETDEFID:
      // The default id is packed into the low word with DC_HASDEFID in the high word; a window
      // with no dialog state answers 0, which EnterButtonId treats as having no default.
      return window->dialog ? MAKELRESULT(static_cast<WORD>(window->dialog->defaultId), DC_HASDEFID) : 0;
    case DM_SETDEFID:
      if (window->dialog) window->dialog->defaultId = static_cast<int>(wParam);
      return TRUE;
    case WM_INITDIALOG:
      return TRUE;
    default:
      return ::DefWindowProc(handle, message, wParam, lParam);
  }
}

// Each resource set of the module is searched and a later match replaces an earlier one, so the
// last set holding the key wins; an unknown module gives an empty reference.
TemplateRef FindDialogTemplate(HINSTANCE module, const rc::Key& key) {
  TemplateRef found;
  auto entry = Lasting().modules.find(module);
  if (entry == Lasting().modules.end()) return found;
  for (const auto& resources : entry->second.resources) {
    const rc::Script* script = ParsedScript(*resources);
    if (const rc::DialogTemplate* dialog = script != nullptr ? script->FindDialog(key) : nullptr) {
      found.holder = resources;
      found.dialog = dialog;
    }
  }
  return found;
}

// Children are taken in their stored order, and the first that is a visible, enabled tab stop is
// returned.
HWND FirstTabStop(HWND dialog) {
  Window* window = FindWindow(dialog);
  if (window == nullptr) return nullptr;
  for (HWND child : window->children) {
    Window* control = FindWindow(child);
    if (control != nullptr && (control->style & WS_TABSTOP) && (control->style & WS_VISIBLE) &&
        !(control->style & WS_DISABLED))
      return child;
  }
  return nullptr;
}

void DialogFocus(HWND control) {
  ::SetFocus(control);
  Window* window = FindWindow(control);
  // The text is selected only when the focus really landed on the edit.
  if (window != nullptr && window->windowClass == WindowClass::Edit && Live().focus == control)
    ::SendMessage(control, EM_SETSEL, 0, -1);
}

// A focused push button of this dialog gets Enter; otherwise the default id is used, and IDOK when
// no default is reported.
int EnterButtonId(HWND dialog) {
  Window* focus = FindWindow(Live().focus);
  if (focus != nullptr && focus->parent == dialog && focus->windowClass == WindowClass::Button) {
    DWORD type = ButtonType(*focus);
    if (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON) return focus->id;
  }
  LRESULT defId = ::SendMessage(dialog, DM_GETDEFID, 0, 0);
  return HIWORD(static_cast<std::uintptr_t>(defId)) == DC_HASDEFID ? LOWORD(static_cast<std::uintptr_t>(defId))
                                                                    : IDOK;
}

HWND CreateDialogFromTemplate(HINSTANCE module, const rc::Key& key, HWND parent, CWnd* object,
                              bool modal) {
  TemplateRef ref = FindDialogTemplate(module, key);
  if (ref.dialog == nullptr) {
    std::fprintf(stderr, "platform: no dialog template %s in module %s\n", key.Describe().c_str(),
                 ModuleBaseName(module).c_str());
    SetError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
  }
  const rc::DialogTemplate& dialog = *ref.dialog;
  BaseUnits base = BaseUnitsOf(dialog);
  // Visibility is removed so the dialog stays hidden while its controls are built; it is shown at
  // the end, if at all.
  DWORD style = dialog.style & ~(WS_VISIBLE | WS_CHILD);
  RECT frame = ComputeFrame(WindowClass::Dialog, style, dialog.exStyle);
  // The template gives the client size, so the frame's edges are added to reach the window size.
  int width = UnitsX(dialog.cx, base) + frame.left + frame.right;
  int height = UnitsY(dialog.cy, base) + frame.top + frame.bottom;
  POINT origin = parent != nullptr ? ClientOrigin(parent) : POINT{0, 0};
  int x = origin.x + UnitsX(dialog.x, base);
  int y = origin.y + UnitsY(dialog.y, base);
  if (dialog.style & DS_CENTER) {
    RECT area{0, 0, Live().screenWidth, Live().screenHeight};
    if (parent != nullptr) ::GetWindowRect(parent, &area);
    // Centering uses the parent's window rectangle or the whole screen; a 300-pixel dialog on a
    // 1024-pixel screen starts at x = 362.
    x = area.left + (area.right - area.left - width) / 2;
    y = area.top + (area.bottom - area.top - height) / 2;
  }
  HWND handle = ::CreateWindowEx(dialog.exStyle, "#32770", dialog.caption.c_str(), style, x, y,
                                 width, height, parent, nullptr, module, nullptr);
  if (handle == nullptr) return nullptr;
  Window* window = FindWindow(handle);
  window->dialog->module = module;
  window->dialog->templateKey = key;
  window->dialog->modal = modal;
  for (const rc::ControlTemplate& control : dialog.controls) {
    // The first BS_DEFPUSHBUTTON in template order becomes the default id.
    if (control.className == "Button" && (control.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON) {
      window->dialog->defaultId = control.id;
      break;
    }
  }
  // Attach the object before the first message, so that it sees them all.
  if (object != nullptr) {
    object->m_hWnd = handle;
    window->object = object;
  }
  // A negative height asks for the character height in pixels; 8 points at 96 dpi gives -MulDiv(8,
  // 96, 72) = -11.
  HFONT font = ::CreateFont(-::MulDiv(dialog.pointSize, Live().dpiY, 72), 0, 0, 0, FW_NORMAL, 0, 0,
                            0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                            DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, dialog.face.c_str());
  window->dialog->font = font;
  ::SendMessage(handle, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  for (const rc::ControlTemplate& control : dialog.controls) {
    HWND child = ::CreateWindowEx(
        control.exStyle, control.className.c_str(), control.text.c_str(), control.style | WS_CHILD,
        UnitsX(control.x, base), UnitsY(control.y, base), UnitsX(control.cx, base),
        UnitsY(control.cy, base), handle,
        reinterpret_cast<HMENU>(static_cast<std::intptr_t>(static_cast<WORD>(control.id))), module,
        nullptr);
    // A control that cannot be created is skipped and the rest are still built.
    if (child == nullptr) continue;
    ::SendMessage(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    if (control.className == "ListBox" && (control.style & LBS_OWNERDRAWFIXED)) MeasureListItems(handle, child);
  }
  for (const auto& [id, text] : dialog.initStrings) {
    HWND child = ::GetDlgItem(handle, id);
    Window* control = FindWindow(child);
    if (control == nullptr) continue;
    // Strings go to a list box with LB_ADDSTRING and to any other control with CB_ADDSTRING.
    UINT add = control->windowClass == WindowClass::ListBox ? LB_ADDSTRING : CB_ADDSTRING;
    ::SendMessage(child, add, 0, reinterpret_cast<LPARAM>(text.c_str()));
  }
  HWND first = FirstTabStop(handle);
  // The first tab stop is offered as the wParam; a nonzero answer asks the dialog manager to set
  // the focus itself.
  LRESULT setFocus = ::SendMessage(handle, WM_INITDIALOG, reinterpret_cast<WPARAM>(first), 0);
  // The handler may have destroyed the dialog, in which case creation reports failure.
  if (FindWindow(handle) == nullptr) return nullptr;
  if (setFocus) {
    // The tab stop is looked up again because the handler may have hidden, disabled or added
    // controls.
    first = FirstTabStop(handle);
    if (first != nullptr) DialogFocus(first);
  }
  // A modal dialog is always shown; a modeless one only when its template asks to be visible.
  if (modal || (dialog.style & WS_VISIBLE)) ::ShowWindow(handle, SW_SHOW);
  return handle;
}

}  // namespace platform::internal
