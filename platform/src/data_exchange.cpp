// Dialog data exchange and validation, with the class library's refusal.
#include "platform/data_exchange.h"

#include <cctype>
#include <climits>
#include <cstdio>
#include <cstring>

#include "internal.h"
#include "platform/app.h"
#include "platform/message_box.h"
#include "platform/wnd.h"

using namespace platform::internal;

namespace {

// Yields the module recorded on the dialog's window at creation, or null when there is no dialog
// object, no known window, or the window carries no dialog state.
HINSTANCE ResourceModuleOf(CWnd* dialog) {
  Window* window = dialog != nullptr ? FindWindow(dialog->m_hWnd) : nullptr;
  return window != nullptr && window->dialog ? window->dialog->module : nullptr;
}

// Shows the text in an exclamation box with only OK, using the resource module of the exchange's
// dialog.
void Prompt(CDataExchange* dx, const std::string& text) {
  platform::AppMessageBox(ResourceModuleOf(dx->m_pDlgWnd), text.c_str(), MB_OK | MB_ICONEXCLAMATION);
}

std::string WindowText(HWND control) {
  // The buffer gets one extra byte for the terminator, and a negative length is treated as empty.
  int length = ::GetWindowTextLength(control);
  std::string text(static_cast<std::size_t>(length > 0 ? length : 0) + 1, '\0');
  int copied = ::GetWindowText(control, text.data(), static_cast<int>(text.size()));
  // Trims to the characters actually copied, so the string holds no trailing nulls.
  text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
  return text;
}

// A whole signed decimal number with optional blanks around it, within
// [low, high]; anything else is refused.
bool ParseWhole(const std::string& text, long long low, long long high, long long* value) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  // One sign is allowed; for example " -42 " skips the blank, takes the minus, reads 42, skips the
  // trailing blank and ends at the text's end.
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  std::size_t digits = 0;
  long long magnitude = 0;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
    // The guard keeps magnitude * 10 + 9 within long long; once passed, later digits are not
    // added.
    if (magnitude <= (LLONG_MAX - 9) / 10) magnitude = magnitude * 10 + (text[i] - '0');
    else magnitude = LLONG_MAX / 2;  // far beyond any range asked for
    ++i;
    ++digits;
  }
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  // Refuses input with no digits ("" or "+") and input with anything after the trailing blanks
  // ("12a" stops at 'a', so i is short of the size).
  if (digits == 0 || i != text.size()) return false;
  long long result = negative ? -magnitude : magnitude;
  // The range test is on the signed result, so for [0, UINT_MAX] "-5" is refused while "-0" gives
  // 0.
  if (result < low || result > high) return false;
  *value = result;
  return true;
}

// Shared by the whole-number DDX_Text overloads; the caller widens its value to long long and
// narrows it back afterwards.
void ExchangeWhole(CDataExchange* dx, int id, long long low, long long high, const char* refusal,
                   long long* value) {
  // Marks the control as an edit, so a later Fail selects its text and DDV_MaxChars can limit it.
  HWND control = dx->PrepareEditCtrl(id);
  if (control == nullptr) return;
  if (dx->m_bSaveAndValidate) {
    long long parsed = 0;
    if (!ParseWhole(WindowText(control), low, high, &parsed)) {
      // Fail throws, so the assignment below runs only on a successful parse and a refused entry
      // leaves *value unchanged.
      Prompt(dx, refusal);
      dx->Fail();
    }
    *value = parsed;
  } else {
    ::SetWindowText(control, std::to_string(*value).c_str());
  }
}

}  // namespace

CDataExchange::CDataExchange(CWnd* dialog, BOOL saveAndValidate)
    : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}

// Records the control as the last one prepared, for Fail and DDV_MaxChars, and clears the edit
// mark; the handle is null when there is no dialog or no such child.
HWND CDataExchange::PrepareCtrl(int id) {
  HWND control = m_pDlgWnd != nullptr ? ::GetDlgItem(m_pDlgWnd->m_hWnd, id) : nullptr;
  m_hWndLastControl = control;
  m_bEditLastControl = FALSE;
  return control;
}

HWND CDataExchange::PrepareEditCtrl(int id) {
  HWND control = PrepareCtrl(id);
  // The edit mark is set only when the control exists.
  m_bEditLastControl = control != nullptr ? TRUE : FALSE;
  return control;
}

void CDataExchange::Fail() {
  // Focus and full selection move to the offending control only while saving; the Refusal is
  // thrown in both directions.
  if (m_bSaveAndValidate && m_hWndLastControl != nullptr && ::IsWindow(m_hWndLastControl)) {
    ::SetFocus(m_hWndLastControl);
    if (m_bEditLastControl) ::SendMessage(m_hWndLastControl, EM_SETSEL, 0, -1);
  }
  throw Refusal{};
}

void DDX_Check(CDataExchange* dx, int id, int& value) {
  HWND control = dx->PrepareCtrl(id);
  if (control == nullptr) return;
  if (dx->m_bSaveAndValidate) {
    // Stores the check state as the button reports it, so a three-state box can give 2.
    value = static_cast<int>(::SendMessage(control, BM_GETCHECK, 0, 0));
  } else {
    ::SendMessage(control, BM_SETCHECK, static_cast<WPARAM>(value), 0);
  }
}

// id names the group's first button; value is the index within the group found from it.
void DDX_Radio(CDataExchange* dx, int id, int& value) {
  HWND first = dx->PrepareCtrl(id);
  if (first == nullptr) return;
  std::vector<HWND> group = RadioGroupFrom(first);
  if (dx->m_bSaveAndValidate) {
    // Gives -1 when no button in the group is checked, otherwise the index of the first checked
    // one.
    value = -1;
    for (std::size_t i = 0; i < group.size(); ++i) {
      if (::SendMessage(group[i], BM_GETCHECK, 0, 0) != 0) {
        value = static_cast<int>(i);
        break;
      }
    }
  } else {
    // Checks only the button whose index equals value and unchecks the rest, so -1 or an index
    // past the end leaves all unchecked.
    for (std::size_t i = 0; i < group.size(); ++i)
      ::SendMessage(group[i], BM_SETCHECK, static_cast<int>(i) == value ? BST_CHECKED : BST_UNCHECKED, 0);
  }
}

void DDX_CBIndex(CDataExchange* dx, int id, int& index) {
  HWND control = dx->PrepareCtrl(id);
  if (control == nullptr) return;
  if (dx->m_bSaveAndValidate) {
    index = static_cast<int>(::SendMessage(control, CB_GETCURSEL, 0, 0));
  } else {
    ::SendMessage(control, CB_SETCURSEL, static_cast<WPARAM>(static_cast<std::intptr_t>(index)), 0);
  }
}

void DDX_Text(CDataExchange* dx, int id, int& value) {
  long long wide = value;
  // The range matches int, so the narrowing below cannot change a parsed value.
  ExchangeWhole(dx, id, INT_MIN, INT_MAX, "Please enter an integer.", &wide);
  value = static_cast<int>(wide);
}

void DDX_Text(CDataExchange* dx, int id, long& value) {
  // A long of the class library is 32 bits wide.
  long long wide = value;
  ExchangeWhole(dx, id, INT_MIN, INT_MAX, "Please enter an integer.", &wide);
  value = static_cast<long>(wide);
}

void DDX_Text(CDataExchange* dx, int id, UINT& value) {
  long long wide = value;
  // Zero to UINT_MAX fits in long long, so the whole unsigned range can be entered.
  ExchangeWhole(dx, id, 0, UINT_MAX, "Please enter a positive integer.", &wide);
  value = static_cast<UINT>(wide);
}

void DDX_Text(CDataExchange* dx, int id, short& value) {
  long long wide = value;
  ExchangeWhole(dx, id, SHRT_MIN, SHRT_MAX, "Please enter an integer.", &wide);
  value = static_cast<short>(wide);
}

void DDX_Text(CDataExchange* dx, int id, std::string& value) {
  HWND control = dx->PrepareEditCtrl(id);
  if (control == nullptr) return;
  if (dx->m_bSaveAndValidate) {
    value = WindowText(control);
  } else {
    ::SetWindowText(control, value.c_str());
  }
}

void DDX_Text(CDataExchange* dx, int id, char* buffer, int size) {
  HWND control = dx->PrepareEditCtrl(id);
  // A missing buffer or a size of zero or less leaves both sides untouched.
  if (control == nullptr || buffer == nullptr || size <= 0) return;
  if (dx->m_bSaveAndValidate) {
    ::GetWindowText(control, buffer, size);
  } else {
    // strnlen keeps the read within size bytes even when the buffer holds no terminator.
    std::string text(buffer, strnlen(buffer, static_cast<std::size_t>(size)));
    ::SetWindowText(control, text.c_str());
  }
}

void DDX_Control(CDataExchange* dx, int id, CWnd& control) {
  // A control already bound to a window is not bound again, so repeated exchanges subclass it only
  // once.
  if (control.m_hWnd != nullptr) return;
  HWND handle = dx->PrepareCtrl(id);
  if (handle != nullptr) control.SubclassWindow(handle);
}

void DDV_MinMaxInt(CDataExchange* dx, int value, int minValue, int maxValue) {
  // The int bounds go through the long check, so both report the same message.
  DDV_MinMaxLong(dx, value, minValue, maxValue);
}

void DDV_MinMaxLong(CDataExchange* dx, long value, long minValue, long maxValue) {
  if (!dx->m_bSaveAndValidate || (value >= minValue && value <= maxValue)) return;
  char text[96];
  // With bounds 1 and 10 the prompt reads "Please enter an integer between 1 and 10.".
  std::snprintf(text, sizeof text, "Please enter an integer between %ld and %ld.", minValue, maxValue);
  Prompt(dx, text);
  dx->Fail();
}

void DDV_MinMaxUInt(CDataExchange* dx, UINT value, UINT minValue, UINT maxValue) {
  if (!dx->m_bSaveAndValidate || (value >= minValue && value <= maxValue)) return;
  char text[96];
  std::snprintf(text, sizeof text, "Please enter an integer between %u and %u.", minValue, maxValue);
  Prompt(dx, text);
  dx->Fail();
}

void DDV_MaxChars(CDataExchange* dx, const std::string& value, int count) {
  // While loading, the limit goes to the control prepared most recently, so this call must follow
  // the DDX_Text for the same edit; a negative count becomes 0.
  if (!dx->m_bSaveAndValidate) {
    if (dx->m_hWndLastControl != nullptr && dx->m_bEditLastControl)
      ::SendMessage(dx->m_hWndLastControl, EM_LIMITTEXT, static_cast<WPARAM>(count > 0 ? count : 0), 0);
    return;
  }
  // With count 5, "hello" passes and "hello!" (6 characters) is refused.
  if (static_cast<long long>(value.size()) <= count) return;
  char text[96];
  std::snprintf(text, sizeof text, "Please enter no more than %d characters.", count);
  Prompt(dx, text);
  dx->Fail();
}

void DDV_MaxChars(CDataExchange* dx, const char* value, int count) {
  // A null string is checked as empty.
  DDV_MaxChars(dx, std::string(value != nullptr ? value : ""), count);
}
