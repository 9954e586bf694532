// Dialog data exchange and validation (DDX_ and DDV_ functions).
//
// DoDataExchange of a window class calls them in order; in the loading
// direction they put the members into the controls, in the saving direction
// they read the controls into the members and check them. A refused value
// shows the class library's prompt in a message box (exclamation icon, OK,
// the application's name as caption):
//   "Please enter an integer."                   text that is not a whole
//                                                number in the 32-bit range
//   "Please enter an integer between X and Y."   DDV_MinMaxInt / Long
//   "Please enter no more than N characters."    DDV_MaxChars
// then moves the focus back to the control (an edit gets its whole text
// selected) and ends the exchange: UpdateData answers FALSE and the
// remaining exchanges do not run.
//
// A control id that does not exist in the dialog is skipped (the member
// keeps its value).
#pragma once

#include <string>

#include "platform/api.h"
#include "platform/types.h"

class CWnd;

class PLATFORM_API CDataExchange {
 public:
  CDataExchange(CWnd* dialog, BOOL saveAndValidate);

  BOOL m_bSaveAndValidate;
  CWnd* m_pDlgWnd;
  HWND m_hWndLastControl = nullptr;
  BOOL m_bEditLastControl = FALSE;

  // What Fail throws; UpdateData catches it.
  struct Refusal {};

  HWND PrepareCtrl(int id);      // null when the control does not exist
  HWND PrepareEditCtrl(int id);
  // Puts the focus back on the last prepared control and ends the exchange.
  [[noreturn]] void Fail();
};

PLATFORM_API void DDX_Check(CDataExchange* dx, int id, int& value);
// The index of the checked button of the radio group that starts at `id`
// (the group runs to the next control with WS_GROUP); -1 when none.
PLATFORM_API void DDX_Radio(CDataExchange* dx, int id, int& value);
// The selected entry of a combo box; -1 when none.
PLATFORM_API void DDX_CBIndex(CDataExchange* dx, int id, int& index);
PLATFORM_API void DDX_Text(CDataExchange* dx, int id, int& value);
PLATFORM_API void DDX_Text(CDataExchange* dx, int id, long& value);
PLATFORM_API void DDX_Text(CDataExchange* dx, int id, UINT& value);
PLATFORM_API void DDX_Text(CDataExchange* dx, int id, short& value);
PLATFORM_API void DDX_Text(CDataExchange* dx, int id, std::string& value);
// A text member held in a character buffer of `size` bytes; saving keeps at
// most size - 1 characters.
PLATFORM_API void DDX_Text(CDataExchange* dx, int id, char* buffer, int size);
// Attaches `control` to the dialog's control `id` (once).
PLATFORM_API void DDX_Control(CDataExchange* dx, int id, CWnd& control);

PLATFORM_API void DDV_MinMaxInt(CDataExchange* dx, int value, int minValue, int maxValue);
PLATFORM_API void DDV_MinMaxLong(CDataExchange* dx, long value, long minValue, long maxValue);
PLATFORM_API void DDV_MinMaxUInt(CDataExchange* dx, UINT value, UINT minValue, UINT maxValue);
// Loading: limits what the edit accepts to `count` characters; saving:
// refuses a longer text.
PLATFORM_API void DDV_MaxChars(CDataExchange* dx, const std::string& value, int count);
PLATFORM_API void DDV_MaxChars(CDataExchange* dx, const char* value, int count);
