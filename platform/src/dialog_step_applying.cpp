// The scripted user's dialog steps carried out on a dialog, as a user's
// keys and clicks would.
#include <algorithm>
#include <cctype>

#include "dialog_steps.h"
#include "internal.h"
#include "tracking_sizes.h"
#include "platform/gdi.h"

namespace platform {

namespace {

using namespace internal;

std::string Typed(const Window& edit, const std::string& text, std::string* refused) {
  std::string typed;
  for (char c : text) {
    if ((edit.style & ES_NUMBER) && !std::isdigit(static_cast<unsigned char>(c))) {
      *refused += c;
      continue;
    }
    if (edit.style & ES_UPPERCASE) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (edit.style & ES_LOWERCASE) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    typed += c;
  }
  return typed;
}

// The user drags the window's frame: the window is asked for its tracking
// sizes (WM_GETMINMAXINFO) and the size is kept within them.
// (SetWindowPos asks a resizable window itself.)
void DragFrameTo(HWND window, int width, int height) {
  const Window* placed = FindWindow(window);
  if (placed != nullptr && !(placed->style & WS_THICKFRAME)) KeepWithinTrackingSizes(window, &width, &height);
  ::SetWindowPos(window, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER);
}

// "control 1154"
std::string ControlText(int id) { return "control " + std::to_string(id); }

// Why the control cannot take a step that needs `need`, or "".
std::string NotFit(const Window& control, ControlNeed need) {
  bool fits = true;
  const char* what = "";
  switch (need) {
    case ControlNeed::kNoControl:
    case ControlNeed::kAnyControl: break;
    case ControlNeed::kEdit: fits = control.windowClass == WindowClass::Edit; what = "an edit"; break;
    case ControlNeed::kCheckBox: fits = IsCheckBox(control); what = "a check box"; break;
    case ControlNeed::kRadioButton: fits = IsRadioButton(control); what = "a radio button"; break;
    case ControlNeed::kComboBox: fits = control.windowClass == WindowClass::ComboBox; what = "a combo box"; break;
    case ControlNeed::kButton:
      fits = control.windowClass == WindowClass::Button && ButtonType(control) != BS_GROUPBOX;
      what = "a button";
      break;
    case ControlNeed::kListBox: fits = control.windowClass == WindowClass::ListBox; what = "a list box"; break;
  }
  return fits ? std::string() : ControlText(control.id) + " is not " + what;
}

// A step of the dialog itself (no control named).
std::string ApplyWindowStep(HWND dialog, const DialogStep& step) {
  using Kind = DialogStep::Kind;
  switch (step.kind) {
    case Kind::Key:
      // The dialog manager turns Enter and Escape into commands, also in a
      // modeless dialog; other keys reach the window.
      if (step.value == static_cast<int>(VK_RETURN)) return ApplyDialogStep(dialog, DialogStep::Enter());
      if (step.value == static_cast<int>(VK_ESCAPE)) return ApplyDialogStep(dialog, DialogStep::Escape());
      ::SendMessage(dialog, WM_KEYDOWN, static_cast<WPARAM>(step.value), 1);
      return "";
    case Kind::Size:
      DragFrameTo(dialog, step.value, step.value2);
      return "";
    case Kind::Move:
      ::SetWindowPos(dialog, nullptr, step.value, step.value2, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
      return "";
    case Kind::Paint:
      // Another window stops hiding this one: all of it is invalid, and the
      // painting after the step draws it.
      ::InvalidateRect(dialog, nullptr, TRUE);
      return "";
    case Kind::Enter: {
      int id = EnterButtonId(dialog);
      HWND button = ::GetDlgItem(dialog, id);
      if (button != nullptr && !::IsWindowEnabled(button)) return "the default button is disabled";
      ::SendMessage(dialog, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED),
                    reinterpret_cast<LPARAM>(button));
      return "";
    }
    case Kind::Escape: {
      HWND cancel = ::GetDlgItem(dialog, IDCANCEL);
      if (cancel != nullptr && !::IsWindowEnabled(cancel)) return "the Cancel button is disabled";
      ::SendMessage(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(cancel));
      return "";
    }
    case Kind::Close:
      ::SendMessage(dialog, WM_CLOSE, 0, 0);
      return "";
    case Kind::Show:
      for (const std::string& line : ShowDialogView(ViewDialog(dialog))) RecordLine("  " + line);
      return "";
    case Kind::Inspect:
      if (step.inspect) step.inspect(dialog);
      return "";
    default:
      return "";
  }
}

// The user types the step's text into an edit that has the focus.
std::string TypeText(HWND control, const DialogStep& step) {
  Window* window = FindWindow(control);
  if (window->style & ES_READONLY) return "edit " + std::to_string(step.id) + " is read-only";
  ::SetFocus(control);
  if (::GetFocus() != control) return "the focus did not move to " + std::to_string(step.id);
  window = FindWindow(control);
  if (window == nullptr) return ControlText(step.id) + " went away";
  std::string refused;
  std::string typed = Typed(*window, step.text, &refused);
  int limit = static_cast<int>(::SendMessage(control, EM_GETLIMITTEXT, 0, 0));
  if (static_cast<int>(typed.size()) > limit) typed.resize(static_cast<std::size_t>(limit));
  ::SendMessage(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(typed.c_str()));
  ::SendMessage(control, EM_SETSEL, typed.size(), static_cast<LPARAM>(typed.size()));
  NotifyParent(control, EN_UPDATE);
  NotifyParent(control, EN_CHANGE);
  if (!refused.empty()) RecordLine("  the edit refused the characters " + QuoteText(refused));
  return "";
}

// The user clicks a check box until it shows the wanted state (an automatic
// one changes at each click; a plain one is left to the dialog).
void CheckTo(HWND control, int wanted) {
  for (int clicks = 0; clicks < 3; ++clicks) {
    Window* now = FindWindow(control);
    if (now == nullptr || now->check == wanted) break;
    ::SendMessage(control, BM_CLICK, 0, 0);
    DWORD type = now->style & BS_TYPEMASK;
    if (type != BS_AUTOCHECKBOX && type != BS_AUTO3STATE) break;
  }
}

std::string PickComboEntry(HWND control, const Window& window, const DialogStep& step) {
  int count = static_cast<int>(window.items.size());
  if (step.value < 0 || step.value >= count)
    return "combo box " + std::to_string(step.id) + " has no entry " + std::to_string(step.value) + " (it has " +
           std::to_string(count) + ")";
  ::SetFocus(control);
  if (::GetFocus() != control) return "the focus did not move to " + std::to_string(step.id);
  ::SendMessage(control, CB_SETCURSEL, static_cast<WPARAM>(step.value), 0);
  NotifyParent(control, CBN_SELCHANGE);
  return "";
}

}  // namespace

// Carries out one step; answers why it could not be done, or "".
std::string internal::ApplyDialogStep(HWND dialog, const DialogStep& step) {
  using Kind = DialogStep::Kind;
  const StepKindInfo& info = StepKindOf(step.kind);
  if (info.need == ControlNeed::kNoControl) return ApplyWindowStep(dialog, step);
  HWND control = ::GetDlgItem(dialog, step.id);
  Window* window = FindWindow(control);
  if (window == nullptr) return "no control " + std::to_string(step.id);
  if (!(window->style & WS_VISIBLE)) return ControlText(step.id) + " is hidden";
  if (window->style & WS_DISABLED) return ControlText(step.id) + " is disabled";
  if (std::string why = NotFit(*window, info.need); !why.empty()) return why;
  switch (step.kind) {
    case Kind::SetText:
      return TypeText(control, step);
    case Kind::Check:
      CheckTo(control, step.value);
      return "";
    case Kind::PickRadio:
    case Kind::Press:
      ::SendMessage(control, BM_CLICK, 0, 0);
      return "";
    case Kind::PickCombo:
      return PickComboEntry(control, *window, step);
    case Kind::Focus:
      DialogFocus(control);
      return "";
    case Kind::Click:
    case Kind::DoubleClick: {
      const int modifier = step.value2 == DialogStep::kShift ? kShiftClick
                           : step.value2 == DialogStep::kCtrl ? kCtrlClick
                                                              : 0;
      return ClickListItem(control, step.value, modifier, step.kind == Kind::DoubleClick);
    }
    default:
      return "";
  }
}

}  // namespace platform
