// Internal interfaces between the platform's source files.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/gdi.h"
#include "platform/transcript_text.h"
#include "platform/types.h"
#include "platform/window.h"
#include "resource_script.h"
#include "state.h"

class CWnd;

namespace platform::internal {

// Code outside namespace platform reaches the transcript's quoting through
// `using namespace platform::internal` as it reaches the rest.
using platform::QuoteText;

// Window classes (controls.cpp, dialog_manager.cpp).
bool LookUpClass(const char* name, WindowClass* windowClass, std::string* canonical);
WNDPROC ClassProc(WindowClass windowClass);

// Non-client thickness of a window of this class and style.
RECT ComputeFrame(WindowClass windowClass, DWORD style, DWORD exStyle);

// Sends WM_COMMAND with the control's id and the code to its parent.
void NotifyParent(HWND control, UINT code);

// Buttons.
DWORD ButtonType(const Window& window);
bool IsRadioButton(const Window& window);
bool IsCheckBox(const Window& window);
bool IsPushButton(const Window& window);
// The radio buttons of the group that `first` starts (first included), in
// order: the following siblings up to the next control with WS_GROUP.
std::vector<HWND> RadioGroupFrom(HWND first);
// The radio buttons of the group that holds `member`.
std::vector<HWND> RadioGroupOf(HWND member);

// The list shared by combo boxes and list boxes (controls.cpp).
std::string TextOf(LPARAM lParam);
LRESULT CopyOut(const std::string& text, LPARAM lParam);
int InsertItem(Window* window, int index, ListItem item, bool sorted);
bool ValidIndex(const Window* window, WPARAM index);

// List boxes (list_box.cpp): a user's click on an item (modifier 0, or
// kShiftClick / kCtrlClick), the extended-selection rules applied; answers
// why it could not be done, or "".
inline constexpr int kShiftClick = 1;
inline constexpr int kCtrlClick = 2;
std::string ClickListItem(HWND list, int item, int modifier, bool doubleClick);

// A window's device context (GetDC) held for the length of a scope and
// given back (ReleaseDC) on every way out, also when a message sent while it
// is held raises; with kWithFont the window's font is selected into it.
class WindowDC {
 public:
  enum Font { kAsMade, kWithFont };
  explicit WindowDC(HWND window, Font font = kAsMade) : window_(window), dc_(::GetDC(window)) {
    const Window* held = FindWindow(window);
    if (font == kWithFont && dc_ != nullptr && held != nullptr && held->font != nullptr)
      ::SelectObject(dc_, held->font);
  }
  ~WindowDC() {
    if (dc_ != nullptr) ::ReleaseDC(window_, dc_);
  }
  WindowDC(const WindowDC&) = delete;
  WindowDC& operator=(const WindowDC&) = delete;
  HDC get() const { return dc_; }

 private:
  HWND window_;
  HDC dc_;
};

// Painting (painting.cpp).
void PaintTree(HWND window);  // the window, then its children, when invalid
// Whether the window is on the screen with nothing pending, so that a
// change of one item is drawn at once.
bool IsPainted(HWND window);
// WM_DRAWITEM to the control's parent, on the control's device context.
void DrawControlItem(HWND control, UINT type, int item, UINT action, UINT state, const RECT& rect,
                     DWORD_PTR data);
// The host's guard (message_guard.cpp, modeless.h): runs a delivery inside
// it, and delivers a message to a window's class-library object inside it.
bool RunGuarded(const std::string& what, void (*call)(void*), void* context);
LRESULT DeliverToObject(HWND window, CWnd* object, UINT message, WPARAM wParam, LPARAM lParam);

// The registered bundle's script, parsed at the first call (resources.cpp);
// null when it does not parse.
const rc::Script* ParsedScript(ModuleResources& resources);

// Dialogs (dialog_manager.cpp).
struct TemplateRef {
  std::shared_ptr<const ModuleResources> holder;
  const rc::DialogTemplate* dialog = nullptr;
};
TemplateRef FindDialogTemplate(HINSTANCE module, const rc::Key& key);
HWND CreateDialogFromTemplate(HINSTANCE module, const rc::Key& key, HWND parent, CWnd* object,
                              bool modal);
HWND FirstTabStop(HWND dialog);
// Moves the focus as the dialog manager does: an edit gets its whole text
// selected.
void DialogFocus(HWND control);
// The id that Enter presses: the focused push button, else the default.
int EnterButtonId(HWND dialog);

// The scripted user (scripted_user.cpp).
INT_PTR RunModalDialog(HWND dialog);
// Carries out one step on a window; answers why it could not be done, or "".
std::string ApplyDialogStep(HWND window, const DialogStep& step);
void RecordLine(const std::string& line);

// Modules (module.cpp, resources.cpp).
std::string ModuleBaseName(HINSTANCE module);
std::string AppNameOf(HINSTANCE module);
void RegisterApp(HINSTANCE module, CWinApp* app);
void UnregisterApp(HINSTANCE module, CWinApp* app);

// Windows (window.cpp).
HWND TopLevelOf(HWND window);
bool IsDescendant(HWND ancestor, HWND window);
POINT ClientOrigin(HWND window);  // screen coordinates

}  // namespace platform::internal

// Reaches the protected parts of CWnd for the platform.
struct CWndAccess {
  static void PostNcDestroy(CWnd* window);
};
