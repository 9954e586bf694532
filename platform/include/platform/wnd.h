// CWnd: the class library's window object.
//
// A CWnd is attached to at most one window. While attached, every message
// sent to the window goes to the object first (WindowProc: the message map,
// then the window class's own procedure through DefWindowProc). When the
// window is destroyed the object is detached and PostNcDestroy runs (a
// class that lives exactly as long as its window deletes itself there).
//
// CWnd::FromHandle gives an object for any window: the attached one, or a
// plain wrapper that the platform keeps until the window is destroyed (it
// does not route messages). GetDlgItem answers null when the control does
// not exist.
#pragma once

#include <string>

#include "platform/api.h"
#include "platform/message_map.h"
#include "platform/types.h"
#include "platform/window.h"

class CDataExchange;
class CFont;
class CDC;
class CScrollBar;
class CWnd;

// What ON_WM_CTLCOLOR hands its handler (see message_map.h).
struct CtlColorRequest {
  CDC* dc;        // the control's device context for the painting
  CWnd* control;  // the control (or the window itself)
  UINT kind;      // CTLCOLOR_EDIT ...
};

class PLATFORM_API CWnd : public CCmdTarget {
 public:
  CWnd();
  ~CWnd() override;  // destroys a window still attached

  HWND m_hWnd = nullptr;

  HWND GetSafeHwnd() const { return m_hWnd; }
  operator HWND() const { return m_hWnd; }

  static CWnd* FromHandle(HWND window);  // null for a null or invalid handle
  static CWnd* FromHandlePermanent(HWND window);  // the attached object or null
  BOOL Attach(HWND window);
  HWND Detach();
  // Attaches this object to the existing control `id` of the parent, so
  // that its messages reach this object first.
  BOOL SubclassDlgItem(UINT id, CWnd* parent);
  BOOL SubclassWindow(HWND window);

  virtual BOOL DestroyWindow();

  // Data exchange: UpdateData(FALSE) shows the members in the controls,
  // UpdateData(TRUE) reads and checks them; answers FALSE when a value was
  // refused (the refusal's message was shown and the focus put back on the
  // control in error).
  BOOL UpdateData(BOOL saveAndValidate = TRUE);

  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

  CWnd* GetDlgItem(int id) const;
  int GetDlgCtrlID() const;
  CWnd* GetParent() const;

  static CWnd* GetFocus();
  CWnd* SetFocus();  // answers the window that had the focus

  void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
  void MoveWindow(LPCRECT rect, BOOL repaint = TRUE);
  BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int width, int height, UINT flags);
  void GetWindowRect(LPRECT rect) const;
  void GetClientRect(LPRECT rect) const;
  void ClientToScreen(LPPOINT point) const;
  void ScreenToClient(LPPOINT point) const;

  BOOL ShowWindow(int command);
  BOOL IsWindowVisible() const;
  BOOL EnableWindow(BOOL enable = TRUE);
  BOOL IsWindowEnabled() const;
  void Invalidate(BOOL erase = TRUE);
  void UpdateWindow();
  BOOL RedrawWindow(LPCRECT rect = nullptr, HRGN region = nullptr,
                    UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);

  void SetWindowText(const char* text);
  int GetWindowText(char* buffer, int size) const;
  void GetWindowText(std::string& text) const;
  int GetWindowTextLength() const;

  void SetFont(CFont* font, BOOL redraw = TRUE);
  HFONT GetFontHandle() const;

  void CheckDlgButton(int id, UINT check);
  UINT IsDlgButtonChecked(int id) const;
  void CheckRadioButton(int firstId, int lastId, int checkId);
  void SetDlgItemText(int id, const char* text);
  int GetDlgItemText(int id, char* buffer, int size) const;
  void SetDlgItemInt(int id, UINT value, BOOL isSigned = TRUE);
  UINT GetDlgItemInt(int id, BOOL* translated = nullptr, BOOL isSigned = TRUE) const;
  LRESULT SendDlgItemMessage(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

  // Device contexts: GetDC answers an object owned by the platform, valid
  // until ReleaseDC.
  CDC* GetDC();
  int ReleaseDC(CDC* dc);

  // The message entry point of an attached object.
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);

 protected:
  virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
  virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
  virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  virtual void PostNcDestroy();
  virtual void DoDataExchange(CDataExchange* dx);

  // The default processing of the message being handled.
  LRESULT Default();

  // Default handlers of the window-message entries (message_map.h).
  void OnClose();
  void OnDestroy();
  void OnPaint();
  void OnSize(UINT type, int cx, int cy);
  void OnKeyDown(UINT key, UINT repeatCount, UINT flags);
  void OnGetMinMaxInfo(MINMAXINFO* info);
  void OnDrawItem(int id, LPDRAWITEMSTRUCT item);
  void OnMeasureItem(int id, LPMEASUREITEMSTRUCT item);
  void OnVScroll(UINT code, UINT position, CScrollBar* scrollBar);
  HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind);

 private:
  BOOL OnCtlColorMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
  friend class CDataExchange;
  friend struct CWndAccess;
  struct CurrentMessage {
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
  };
  CurrentMessage current_;
};

// A scroll bar control (the class library's wrapper; no members of its own
// are needed yet).
class PLATFORM_API CScrollBar : public CWnd {};
