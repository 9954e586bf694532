// Message maps of the class library.
//
// A class that handles messages derives (through CWnd or CWinApp) from
// CCmdTarget, puts DECLARE_MESSAGE_MAP() in its declaration and lists its
// entries in its source file:
//
//   BEGIN_MESSAGE_MAP(CAboutDlg, CDialog)
//     ON_BN_CLICKED(1002, &CAboutDlg::OnPrefs)
//     ON_WM_CLOSE()
//   END_MESSAGE_MAP()
//
// A message is looked up in the class's own map first, then in its base
// class's map and so on. Command entries (ON_COMMAND, ON_BN_CLICKED,
// ON_EN_KILLFOCUS, ...) match WM_COMMAND by notification code and control
// id; window-message entries (ON_WM_SIZE, ...) call the handler of the
// standard name and signature, which the class declares. Each entry is a
// small function made by the macro, so handlers may be private members.
#pragma once

#include "platform/api.h"
#include "platform/messages.h"
#include "platform/types.h"

class CCmdTarget;

struct MessageMapEntry {
  UINT message;  // 0 ends the map
  UINT code;     // notification code of WM_COMMAND entries
  UINT firstId;  // control id range of WM_COMMAND entries
  UINT lastId;
  LRESULT (*handler)(CCmdTarget* target, WPARAM wParam, LPARAM lParam);
};

struct MessageMap {
  const MessageMap* (*base)();  // null for the root
  const MessageMapEntry* entries;
};

class PLATFORM_API CCmdTarget {
 public:
  CCmdTarget() = default;
  CCmdTarget(const CCmdTarget&) = delete;
  CCmdTarget& operator=(const CCmdTarget&) = delete;
  virtual ~CCmdTarget();

  virtual const MessageMap* GetMessageMap() const;

  // Runs the entry for a WM_COMMAND with this id and code; answers whether
  // one was found.
  virtual BOOL OnCmdMsg(UINT id, UINT code);

  // The first entry for the message (and, for WM_COMMAND, code and id) in
  // this object's maps, or null.
  const MessageMapEntry* FindEntry(UINT message, UINT code, UINT id) const;

 protected:
  static const MessageMap* GetThisMessageMap();
};

#define DECLARE_MESSAGE_MAP()                                 \
 protected:                                                   \
  static const ::MessageMap* GetThisMessageMap();             \
  const ::MessageMap* GetMessageMap() const override;         \
                                                              \
 private:

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                               \
  const ::MessageMap* theClass::GetMessageMap() const {                      \
    return GetThisMessageMap();                                              \
  }                                                                          \
  const ::MessageMap* theClass::GetThisMessageMap() {                        \
    using ThisClass [[maybe_unused]] = theClass;                             \
    using TheBaseClass = baseClass;                                          \
    static const ::MessageMapEntry entries[] = {
#define END_MESSAGE_MAP()                                                    \
      {0, 0, 0, 0, nullptr}};                                                \
    static const ::MessageMap map = {&TheBaseClass::GetThisMessageMap, entries}; \
    return &map;                                                             \
  }

// Command entries: void handler().
#define ON_CONTROL_RANGE_ENTRY(code, first, last, call)                       \
  {WM_COMMAND, static_cast<UINT>(code), static_cast<UINT>(first),            \
   static_cast<UINT>(last),                                                  \
   [](::CCmdTarget* target_, WPARAM wParam_, LPARAM) -> LRESULT {            \
     [[maybe_unused]] ThisClass* self_ = static_cast<ThisClass*>(target_);    \
     [[maybe_unused]] UINT id_ = LOWORD(wParam_);                            \
     call;                                                                   \
     return 1;                                                               \
   }},
#define ON_CONTROL(code, id, memberFxn) \
  ON_CONTROL_RANGE_ENTRY(code, id, id, (self_->*(memberFxn))())
#define ON_COMMAND(id, memberFxn) ON_CONTROL(0, id, memberFxn)
// void handler(UINT id)
#define ON_COMMAND_RANGE(first, last, memberFxn) \
  ON_CONTROL_RANGE_ENTRY(0, first, last, (self_->*(memberFxn))(id_))
#define ON_CONTROL_RANGE(code, first, last, memberFxn) \
  ON_CONTROL_RANGE_ENTRY(code, first, last, (self_->*(memberFxn))(id_))
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_UPDATE(id, memberFxn) ON_CONTROL(EN_UPDATE, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_SETFOCUS(id, memberFxn) ON_CONTROL(CBN_SETFOCUS, id, memberFxn)
#define ON_CBN_KILLFOCUS(id, memberFxn) ON_CONTROL(CBN_KILLFOCUS, id, memberFxn)
#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(LBN_SELCHANGE, id, memberFxn)
#define ON_LBN_DBLCLK(id, memberFxn) ON_CONTROL(LBN_DBLCLK, id, memberFxn)
#define ON_LBN_SETFOCUS(id, memberFxn) ON_CONTROL(LBN_SETFOCUS, id, memberFxn)
#define ON_LBN_KILLFOCUS(id, memberFxn) ON_CONTROL(LBN_KILLFOCUS, id, memberFxn)

// Window-message entries: the handler has the standard name and signature.
#define ON_WINDOW_MESSAGE_ENTRY(message, body)                                \
  {message, 0, 0, 0,                                                         \
   [](::CCmdTarget* target_, [[maybe_unused]] WPARAM wParam_,                \
      [[maybe_unused]] LPARAM lParam_) -> LRESULT {                          \
     [[maybe_unused]] ThisClass* self_ = static_cast<ThisClass*>(target_);    \
     body                                                                    \
   }},
// void OnClose()
#define ON_WM_CLOSE() ON_WINDOW_MESSAGE_ENTRY(WM_CLOSE, self_->OnClose(); return 0;)
// void OnDestroy()
#define ON_WM_DESTROY() ON_WINDOW_MESSAGE_ENTRY(WM_DESTROY, self_->OnDestroy(); return 0;)
// void OnPaint()
#define ON_WM_PAINT() ON_WINDOW_MESSAGE_ENTRY(WM_PAINT, self_->OnPaint(); return 0;)
// void OnSize(UINT type, int cx, int cy)
#define ON_WM_SIZE()                                                          \
  ON_WINDOW_MESSAGE_ENTRY(WM_SIZE,                                            \
    self_->OnSize(static_cast<UINT>(wParam_), static_cast<SHORT>(LOWORD(lParam_)), \
                  static_cast<SHORT>(HIWORD(lParam_)));                       \
    return 0;)
// void OnKeyDown(UINT key, UINT repeatCount, UINT flags)
#define ON_WM_KEYDOWN()                                                       \
  ON_WINDOW_MESSAGE_ENTRY(WM_KEYDOWN,                                         \
    self_->OnKeyDown(static_cast<UINT>(wParam_), LOWORD(lParam_), HIWORD(lParam_)); \
    return 0;)
// void OnGetMinMaxInfo(MINMAXINFO* info)
#define ON_WM_GETMINMAXINFO()                                                 \
  ON_WINDOW_MESSAGE_ENTRY(WM_GETMINMAXINFO,                                   \
    self_->OnGetMinMaxInfo(reinterpret_cast<MINMAXINFO*>(lParam_)); return 0;)
// void OnDrawItem(int id, LPDRAWITEMSTRUCT item)
#define ON_WM_DRAWITEM()                                                      \
  ON_WINDOW_MESSAGE_ENTRY(WM_DRAWITEM,                                        \
    self_->OnDrawItem(static_cast<int>(wParam_),                              \
                      reinterpret_cast<LPDRAWITEMSTRUCT>(lParam_));           \
    return 1;)
// void OnMeasureItem(int id, LPMEASUREITEMSTRUCT item)
#define ON_WM_MEASUREITEM()                                                   \
  ON_WINDOW_MESSAGE_ENTRY(WM_MEASUREITEM,                                     \
    self_->OnMeasureItem(static_cast<int>(wParam_),                           \
                         reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam_));     \
    return 1;)
// void OnVScroll(UINT code, UINT position, CScrollBar* scrollBar): code is
// SB_LINEUP, SB_LINEDOWN, ...; the scroll bar is null for a window's own.
#define ON_WM_VSCROLL()                                                       \
  ON_WINDOW_MESSAGE_ENTRY(WM_VSCROLL,                                         \
    self_->OnVScroll(LOWORD(wParam_), HIWORD(wParam_),                        \
                     static_cast<CScrollBar*>(CWnd::FromHandle(               \
                         reinterpret_cast<HWND>(lParam_))));                  \
    return 0;)
// HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind): the control-colour
// requests (WM_CTLCOLOREDIT ... WM_CTLCOLORSTATIC) of the window and its
// controls, kind CTLCOLOR_EDIT ...; the answer is the brush that paints
// the control's background (null: the default).
#define ON_WM_CTLCOLOR()                                                      \
  ON_WINDOW_MESSAGE_ENTRY(WM_CTLCOLOR,                                        \
    const auto* args_ = reinterpret_cast<const ::CtlColorRequest*>(lParam_);  \
    return reinterpret_cast<LRESULT>(                                         \
        self_->OnCtlColor(args_->dc, args_->control, args_->kind));)
