// The scripted user: the person in front of the screen, played by tests and
// by the viewer's session scripts.
//
// Answers are queued before the code that opens a dialog or a message box
// runs:
//  * QueueDialogAnswer: the steps for the next modal dialog. A modal dialog
//    shows itself to the scripted user after its OnInitDialog: it is
//    recorded (caption, window rectangle in pixels, focus, each control with
//    id, kind, text, state, place and font), then the steps run one after
//    another through the real message routing, as a user's clicks and keys
//    would. When the steps are used up and the dialog is still open, it is
//    cancelled (IDCANCEL, as the Escape key does) and reported as
//    unanswered. A nested modal dialog (a Preferences dialog opened from an
//    About dialog's button) takes the next queued answer.
//  * QueueMessageBoxAnswer: the button for the next message box. With none
//    queued a message box answers its default button and is reported as
//    unanswered.
//
// Everything shown and done is kept as structured runs (DialogRuns,
// MessageBoxRuns) and as transcript lines, e.g.
//
//   dialog 1543 "Glintlist Preferences" at (313,40 398x309) focus=1018 colors=FFFFFF/C0C0C0
//     1018 checkbox "Show button in toolbar" (17,24 144x16) unchecked font="MS Sans Serif" -11
//     1 defbutton "&OK" (285,228 77x23) font="MS Sans Serif" -11
//     step check 1018 on
//     step press 1
//   dialog 1543 ended: OK
//
// Lines of a nested dialog are indented two more spaces.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/api.h"
#include "platform/transcript_text.h"  // the forms transcript lines print things in
#include "platform/types.h"

namespace platform {

// One action of the user on the dialog on top.
struct DialogStep {
  enum class Kind {
    SetText,    // click into an edit, select all, type the text (EN_CHANGE)
    Check,      // click a check box until it is ticked (value 1) or clear (0)
    PickRadio,  // click a radio button
    PickCombo,  // pick entry `value` of a combo box's list (CBN_SELCHANGE)
    Focus,      // move the focus to a control, as the Tab key does
    Press,      // click a button (the focus moves there first)
    Enter,      // press Enter: the default button, without a focus change
    Escape,     // press Escape: Cancel
    Close,      // the close box of the window's caption: Cancel
    Show,       // record the dialog as it is now
    Inspect,    // call `inspect` with the dialog (tests look inside)
    // Steps of a user on any window (modeless.h):
    Click,        // click list item `value` of list box `id` (value2: 0, kShift or kCtrl)
    DoubleClick,  // double-click list item `value` of list box `id`
    Key,          // press the key `value` (a virtual key; Enter and Escape as above)
    Size,         // drag the frame until the window is value x value2 pixels
    Move,         // drag the caption until the window's top-left is at value, value2
    Paint,        // uncover the window: all of it and its controls painted again
  };
  static constexpr int kShift = 1;
  static constexpr int kCtrl = 2;
  Kind kind = Kind::Enter;
  int id = 0;
  std::string text;
  int value = 0;
  int value2 = 0;
  std::function<void(HWND dialog)> inspect;

  static PLATFORM_API DialogStep SetText(int id, std::string text);
  static PLATFORM_API DialogStep Check(int id, bool ticked);
  static PLATFORM_API DialogStep PickRadio(int id);
  static PLATFORM_API DialogStep PickCombo(int id, int index);
  static PLATFORM_API DialogStep Focus(int id);
  static PLATFORM_API DialogStep Press(int id);
  static PLATFORM_API DialogStep Enter();
  static PLATFORM_API DialogStep Escape();
  static PLATFORM_API DialogStep Close();
  static PLATFORM_API DialogStep Show();
  static PLATFORM_API DialogStep Inspect(std::function<void(HWND dialog)> inspect);
  static PLATFORM_API DialogStep Click(int id, int item, int modifier = 0);
  static PLATFORM_API DialogStep DoubleClick(int id, int item);
  static PLATFORM_API DialogStep Key(int virtualKey);
  static PLATFORM_API DialogStep Size(int width, int height);
  static PLATFORM_API DialogStep Move(int x, int y);
  static PLATFORM_API DialogStep Paint();

  // The step in the text form of ParseDialogSteps, e.g. set 1154 "12".
  PLATFORM_API std::string Describe() const;
};

PLATFORM_API void QueueDialogAnswer(std::vector<DialogStep> steps);
PLATFORM_API void QueueMessageBoxAnswer(int button);
PLATFORM_API std::size_t PendingDialogAnswers();
PLATFORM_API std::size_t PendingMessageBoxAnswers();
PLATFORM_API void ClearPendingAnswers();

// Steps in text, separated by ';' or new lines (for session scripts):
//   set ID "text"   check ID on|off   radio ID   combo ID INDEX   focus ID
//   press ID        enter             escape     close            show
//   click ID ITEM [shift|ctrl]        dblclick ID ITEM          key VK
//   size W H        move X Y          paint
// ID is a number or OK / Cancel. Texts use C escapes (\" \\ \r \n \t).
// Answers false with a message in `error` on a bad step.
PLATFORM_API bool ParseDialogSteps(std::string_view text, std::vector<DialogStep>* steps,
                                   std::string* error);

// Button names of message boxes and dialogs: OK, Cancel, Abort, Retry,
// Ignore, Yes, No (any case) <-> IDOK ... IDNO. 0 / "" when unknown.
PLATFORM_API int ParseButtonName(std::string_view name);
PLATFORM_API std::string ButtonName(INT_PTR id);

// What the user sees of one control and of a dialog.
struct ControlView {
  int id = 0;
  std::string kind;  // button defbutton checkbox radio groupbox static icon edit
                     // combobox listbox ownerdraw custom
  std::string text;
  RECT rect{};       // in the dialog's client area, pixels
  int check = 0;     // check boxes and radio buttons: 0, 1 or 2
  bool enabled = true;
  bool visible = true;
  bool readOnly = false;
  std::string font;  // platform::DescribeFont
  std::vector<std::string> items;  // combo and list boxes
  bool itemsWithoutText = false;   // owner-drawn list boxes keeping no strings
  std::vector<DWORD_PTR> itemData; // ... their items' data
  std::vector<int> selected;       // list boxes: the selected items
  int topIndex = 0;                // list boxes: the first item shown
  int selection = -1;              // combo boxes: the selected entry
  int selStart = 0;                // edits: the selection
  int selEnd = 0;
  // Edits: what the dialog answered to the control-colour request (its
  // OnCtlColor): a brush, and the background colour it set; no brush:
  // the default colours, not shown.
  bool ownColors = false;
  COLORREF background = 0;
};

struct DialogView {
  HINSTANCE module = nullptr; // the module whose template it is
  unsigned templateId = 0;    // 0 for a named template
  std::string templateName;   // the template's name, or ""
  std::string caption;
  RECT rect{};                // window rectangle on the screen, pixels
  int focusId = 0;            // control id of the focus, 0 when outside
  COLORREF background = 0;    // dialog colours of the module's application
  COLORREF textColor = 0;
  std::vector<ControlView> controls;  // in template order
};

PLATFORM_API DialogView ViewDialog(HWND dialog);
// The first control of a view with this id, or null.
PLATFORM_API const ControlView* FindControl(const DialogView& view, int id);
// Every line of a view: its first line (template, caption, place, focus,
// colours), then one line a control, indented two spaces.
PLATFORM_API std::vector<std::string> FormatDialogView(const DialogView& view);
// The lines of only the controls with these ids, in the view's order.
PLATFORM_API std::vector<std::string> FormatDialogControls(const DialogView& view, const std::vector<int>& ids);

// How much of a dialog the transcript shows, for the modal runs' views and
// DescribeWindow (modeless.h):
//  * kFull (the default): every control of every view.
//  * kChanges: the first view of each template (of its module; a window
//    without a template: of its caption) in full; every later view of it as
//    its first line, marked "; controls as first shown", and only the lines
//    of the controls that differ from that first view, the mark then ending
//    ", except:". A view whose controls are not those of the first view
//    (another count, other ids) is shown in full.
// Setting the detail forgets the first views.
//
//   dialog 282 "Print" at (341,40 342x264) focus=1154 colors=FFFFFF/000000; controls as first shown, except:
//     1042 checkbox "S&hrink to Fit" (17,213 90x20) checked font "MS Sans Serif" -11
enum class DialogViewDetail { kFull, kChanges };
PLATFORM_API void SetDialogViewDetail(DialogViewDetail detail);
PLATFORM_API DialogViewDetail CurrentDialogViewDetail();
// The lines the transcript shows of a view now, under the detail set; with
// kChanges the first view of a template is kept as the one later views are
// told against.
PLATFORM_API std::vector<std::string> ShowDialogView(const DialogView& view);

// One modal run of a dialog, as the scripted user lived it.
struct DialogRun {
  DialogView shown;               // after OnInitDialog
  std::vector<std::string> log;   // the transcript lines of the run
  INT_PTR result = 0;             // what DoModal answered
  bool answered = false;          // false: nobody closed it; it was cancelled
  bool ended = false;
};

struct MessageBoxRun {
  std::string caption;
  std::string text;
  UINT type = 0;
  int answer = 0;
  bool answered = false;
};

PLATFORM_API std::vector<DialogRun> DialogRuns();
PLATFORM_API std::vector<MessageBoxRun> MessageBoxRuns();
PLATFORM_API std::size_t UnansweredDialogCount();

// Every transcript line so far; TakeTranscriptLines answers the lines since
// the last take (the session prints them as they come).
PLATFORM_API std::vector<std::string> TranscriptLines();
PLATFORM_API std::vector<std::string> TakeTranscriptLines();

}  // namespace platform
