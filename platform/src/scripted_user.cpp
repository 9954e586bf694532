// The scripted user: queued answers, the modal run of dialogs, what the
// user sees (dialog views) and the transcript.
#include "platform/scripted_user.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "internal.h"
#include "platform/app.h"
#include "platform/gdi.h"
#include "platform/whole_numbers.h"

namespace platform {

namespace {

using namespace internal;

std::string Hex6(COLORREF color) {
  char text[8];
  std::snprintf(text, sizeof text, "%06X",
                static_cast<unsigned>(GetRValue(color)) << 16 | static_cast<unsigned>(GetGValue(color)) << 8 |
                    GetBValue(color));
  return text;
}

std::string KindOf(const Window& window) {
  switch (window.windowClass) {
    case WindowClass::Button:
      switch (ButtonType(window)) {
        case BS_DEFPUSHBUTTON: return "defbutton";
        case BS_CHECKBOX:
        case BS_AUTOCHECKBOX: return "checkbox";
        case BS_3STATE:
        case BS_AUTO3STATE: return "checkbox3";
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON: return "radio";
        case BS_GROUPBOX: return "groupbox";
        case BS_OWNERDRAW: return "ownerdraw";
        default: return "button";
      }
    case WindowClass::Static:
      return (window.style & SS_TYPEMASK) == SS_ICON ? "icon" : "static";
    case WindowClass::Edit: return "edit";
    case WindowClass::ComboBox: return "combobox";
    case WindowClass::ListBox: return "listbox";
    case WindowClass::Dialog: return "dialog";
    case WindowClass::Generic: break;
  }
  return "custom";
}

// The icon resource an icon static shows: its number (the text "#106"
// reads 106) or its quoted name.
std::string IconLabel(const std::string& text) {
  if (text.size() > 1 && text[0] == '#') return text.substr(1);
  return Quote(text);
}

bool IsOpen(HWND dialog) {
  Window* window = FindWindow(dialog);
  return window != nullptr && window->dialog && !window->dialog->ended;
}

std::string DialogLabel(const Window& window) {
  if (!window.dialog) return "window";
  const rc::Key& key = window.dialog->templateKey;
  return key.named ? Quote(key.name) : std::to_string(key.id);
}

std::string RectText(const RECT& rect) {
  return "(" + std::to_string(rect.left) + "," + std::to_string(rect.top) + " " +
         std::to_string(rect.right - rect.left) + "x" + std::to_string(rect.bottom - rect.top) + ")";
}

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

// The colours the dialog gives an edit, as when the edit paints itself: a
// read-only edit asks as a static control does.
void AskControlColors(HWND dialog, HWND edit, ControlView* item) {
  Window* window = FindWindow(edit);
  if (window == nullptr) return;
  const UINT message = (window->style & ES_READONLY) ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT;
  HDC dc = ::GetDC(edit);
  const LRESULT brush = ::SendMessage(dialog, message, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(edit));
  item->ownColors = brush != 0;
  item->background = ::GetBkColor(dc);
  ::ReleaseDC(edit, dc);
}

// Carries out one step; answers why it could not be done, or "".
std::string ApplyStep(HWND dialog, const DialogStep& step) {
  using Kind = DialogStep::Kind;
  switch (step.kind) {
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
      for (const std::string& line : FormatDialogView(ViewDialog(dialog))) RecordLine("  " + line);
      return "";
    case Kind::Inspect:
      if (step.inspect) step.inspect(dialog);
      return "";
    default:
      break;
  }
  HWND control = ::GetDlgItem(dialog, step.id);
  Window* window = FindWindow(control);
  if (window == nullptr) return "no control " + std::to_string(step.id);
  if (!(window->style & WS_VISIBLE)) return "control " + std::to_string(step.id) + " is hidden";
  if (window->style & WS_DISABLED) return "control " + std::to_string(step.id) + " is disabled";
  switch (step.kind) {
    case Kind::SetText: {
      if (window->windowClass != WindowClass::Edit) return "control " + std::to_string(step.id) + " is not an edit";
      if (window->style & ES_READONLY) return "edit " + std::to_string(step.id) + " is read-only";
      ::SetFocus(control);
      if (::GetFocus() != control) return "the focus did not move to " + std::to_string(step.id);
      window = FindWindow(control);
      if (window == nullptr) return "control " + std::to_string(step.id) + " went away";
      std::string refused;
      std::string typed = Typed(*window, step.text, &refused);
      int limit = static_cast<int>(::SendMessage(control, EM_GETLIMITTEXT, 0, 0));
      if (static_cast<int>(typed.size()) > limit) typed.resize(static_cast<std::size_t>(limit));
      ::SendMessage(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(typed.c_str()));
      ::SendMessage(control, EM_SETSEL, typed.size(), static_cast<LPARAM>(typed.size()));
      NotifyParent(control, EN_UPDATE);
      NotifyParent(control, EN_CHANGE);
      if (!refused.empty()) RecordLine("  the edit refused the characters " + Quote(refused));
      return "";
    }
    case Kind::Check: {
      if (!IsCheckBox(*window)) return "control " + std::to_string(step.id) + " is not a check box";
      int wanted = step.value;
      for (int clicks = 0; clicks < 3; ++clicks) {
        Window* now = FindWindow(control);
        if (now == nullptr || now->check == wanted) break;
        ::SendMessage(control, BM_CLICK, 0, 0);
        DWORD type = now->style & BS_TYPEMASK;
        if (type != BS_AUTOCHECKBOX && type != BS_AUTO3STATE) break;
      }
      return "";
    }
    case Kind::PickRadio:
      if (!IsRadioButton(*window)) return "control " + std::to_string(step.id) + " is not a radio button";
      ::SendMessage(control, BM_CLICK, 0, 0);
      return "";
    case Kind::PickCombo: {
      if (window->windowClass != WindowClass::ComboBox)
        return "control " + std::to_string(step.id) + " is not a combo box";
      int count = static_cast<int>(window->items.size());
      if (step.value < 0 || step.value >= count)
        return "combo box " + std::to_string(step.id) + " has no entry " + std::to_string(step.value) +
               " (it has " + std::to_string(count) + ")";
      ::SetFocus(control);
      if (::GetFocus() != control) return "the focus did not move to " + std::to_string(step.id);
      ::SendMessage(control, CB_SETCURSEL, static_cast<WPARAM>(step.value), 0);
      NotifyParent(control, CBN_SELCHANGE);
      return "";
    }
    case Kind::Focus:
      DialogFocus(control);
      return "";
    case Kind::Press:
      if (window->windowClass != WindowClass::Button || ButtonType(*window) == BS_GROUPBOX)
        return "control " + std::to_string(step.id) + " is not a button";
      ::SendMessage(control, BM_CLICK, 0, 0);
      return "";
    default:
      return "";
  }
}

}  // namespace

// ---------------------------------------------------------------------------
// Steps
// ---------------------------------------------------------------------------

DialogStep DialogStep::SetText(int id, std::string text) {
  DialogStep step;
  step.kind = Kind::SetText;
  step.id = id;
  step.text = std::move(text);
  return step;
}

DialogStep DialogStep::Check(int id, bool ticked) {
  DialogStep step;
  step.kind = Kind::Check;
  step.id = id;
  step.value = ticked ? 1 : 0;
  return step;
}

DialogStep DialogStep::PickRadio(int id) {
  DialogStep step;
  step.kind = Kind::PickRadio;
  step.id = id;
  return step;
}

DialogStep DialogStep::PickCombo(int id, int index) {
  DialogStep step;
  step.kind = Kind::PickCombo;
  step.id = id;
  step.value = index;
  return step;
}

DialogStep DialogStep::Focus(int id) {
  DialogStep step;
  step.kind = Kind::Focus;
  step.id = id;
  return step;
}

DialogStep DialogStep::Press(int id) {
  DialogStep step;
  step.kind = Kind::Press;
  step.id = id;
  return step;
}

DialogStep DialogStep::Enter() {
  DialogStep step;
  step.kind = Kind::Enter;
  return step;
}

DialogStep DialogStep::Escape() {
  DialogStep step;
  step.kind = Kind::Escape;
  return step;
}

DialogStep DialogStep::Close() {
  DialogStep step;
  step.kind = Kind::Close;
  return step;
}

DialogStep DialogStep::Show() {
  DialogStep step;
  step.kind = Kind::Show;
  return step;
}

DialogStep DialogStep::Inspect(std::function<void(HWND dialog)> inspect) {
  DialogStep step;
  step.kind = Kind::Inspect;
  step.inspect = std::move(inspect);
  return step;
}

std::string DialogStep::Describe() const {
  std::string number = std::to_string(id);
  switch (kind) {
    case Kind::SetText: return "set " + number + " " + internal::Quote(text);
    case Kind::Check: return "check " + number + (value ? " on" : " off");
    case Kind::PickRadio: return "radio " + number;
    case Kind::PickCombo: return "combo " + number + " " + std::to_string(value);
    case Kind::Focus: return "focus " + number;
    case Kind::Press: return "press " + number;
    case Kind::Enter: return "enter";
    case Kind::Escape: return "escape";
    case Kind::Close: return "close";
    case Kind::Show: return "show";
    case Kind::Inspect: return "inspect";
  }
  return "?";
}

void QueueDialogAnswer(std::vector<DialogStep> steps) {
  internal::Live().user.dialogAnswers.push_back(std::move(steps));
}

void QueueMessageBoxAnswer(int button) { internal::Live().user.messageBoxAnswers.push_back(button); }

std::size_t PendingDialogAnswers() { return internal::Live().user.dialogAnswers.size(); }
std::size_t PendingMessageBoxAnswers() { return internal::Live().user.messageBoxAnswers.size(); }

void ClearPendingAnswers() {
  internal::Live().user.dialogAnswers.clear();
  internal::Live().user.messageBoxAnswers.clear();
  internal::Live().user.popupAnswers.clear();
  internal::Live().user.fileAnswers.clear();
}

int ParseButtonName(std::string_view name) {
  static const struct {
    const char* name;
    int id;
  } names[] = {{"ok", IDOK}, {"cancel", IDCANCEL}, {"abort", IDABORT}, {"retry", IDRETRY},
               {"ignore", IDIGNORE}, {"yes", IDYES}, {"no", IDNO}, {"close", IDCLOSE}};
  std::string lower(name);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const auto& entry : names) {
    if (lower == entry.name) return entry.id;
  }
  return 0;
}

std::string ButtonName(INT_PTR id) {
  switch (id) {
    case IDOK: return "OK";
    case IDCANCEL: return "Cancel";
    case IDABORT: return "Abort";
    case IDRETRY: return "Retry";
    case IDIGNORE: return "Ignore";
    case IDYES: return "Yes";
    case IDNO: return "No";
    case IDCLOSE: return "Close";
    default: return std::to_string(id);
  }
}

namespace {

// Words of a step text: plain words, quoted texts (with C escapes) and the
// step separators.
struct StepWord {
  std::string text;
  bool quoted = false;
  bool separator = false;
};

bool SplitSteps(std::string_view text, std::vector<StepWord>* words, std::string* error) {
  std::size_t i = 0;
  while (i < text.size()) {
    char c = text[i];
    if (c == ';' || c == '\n') {
      words->push_back(StepWord{"", false, true});
      ++i;
    } else if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
    } else if (c == '"') {
      std::string value;
      ++i;
      bool closed = false;
      while (i < text.size()) {
        char d = text[i++];
        if (d == '"') {
          closed = true;
          break;
        }
        if (d == '\\' && i < text.size()) {
          char e = text[i++];
          switch (e) {
            case 'n': value += '\n'; break;
            case 'r': value += '\r'; break;
            case 't': value += '\t'; break;
            default: value += e; break;
          }
          continue;
        }
        value += d;
      }
      if (!closed) {
        *error = "unterminated text";
        return false;
      }
      words->push_back(StepWord{value, true, false});
    } else {
      std::size_t begin = i;
      while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i])) && text[i] != ';' &&
             text[i] != '"')
        ++i;
      words->push_back(StepWord{std::string(text.substr(begin, i - begin)), false, false});
    }
  }
  return true;
}

bool ParseId(const StepWord& word, int* id) {
  if (word.quoted || word.separator || word.text.empty()) return false;
  int named = ParseButtonName(word.text);
  if (named != 0) {
    *id = named;
    return true;
  }
  const WholeNumber number = ParseWholeNumber(word.text, -32768, 65535);
  if (!number.ok) return false;
  *id = static_cast<int>(number.value);
  return true;
}

}  // namespace

bool ParseDialogSteps(std::string_view text, std::vector<DialogStep>* steps, std::string* error) {
  std::string ignored;
  if (error == nullptr) error = &ignored;
  std::vector<StepWord> words;
  if (!SplitSteps(text, &words, error)) return false;
  std::vector<DialogStep> parsed;
  std::size_t i = 0;
  while (i < words.size()) {
    if (words[i].separator) {
      ++i;
      continue;
    }
    std::vector<StepWord> args;
    std::string command = words[i].text;
    for (char& c : command) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (words[i].quoted) {
      *error = "a step starts with a command, not a text";
      return false;
    }
    ++i;
    while (i < words.size() && !words[i].separator) args.push_back(words[i++]);
    auto fail = [&](const std::string& message) {
      *error = "step " + std::to_string(parsed.size() + 1) + " (" + command + "): " + message;
      return false;
    };
    int id = 0;
    if (command == "set") {
      if (args.size() != 2 || !ParseId(args[0], &id) || !args[1].quoted)
        return fail("expected: set ID \"text\"");
      parsed.push_back(DialogStep::SetText(id, args[1].text));
    } else if (command == "check") {
      if (args.size() != 2 || !ParseId(args[0], &id) || args[1].quoted)
        return fail("expected: check ID on|off");
      std::string state = args[1].text;
      if (state != "on" && state != "off") return fail("expected on or off");
      parsed.push_back(DialogStep::Check(id, state == "on"));
    } else if (command == "radio" || command == "focus" || command == "press") {
      if (args.size() != 1 || !ParseId(args[0], &id)) return fail("expected: " + command + " ID");
      if (command == "radio") parsed.push_back(DialogStep::PickRadio(id));
      if (command == "focus") parsed.push_back(DialogStep::Focus(id));
      if (command == "press") parsed.push_back(DialogStep::Press(id));
    } else if (command == "combo") {
      int index = 0;
      if (args.size() != 2 || !ParseId(args[0], &id) || args[1].quoted)
        return fail("expected: combo ID INDEX");
      const WholeNumber number = ParseWholeNumber(args[1].text, -1, 65535);
      if (args[1].quoted || !number.ok) return fail("bad entry index: " + number.error);
      index = static_cast<int>(number.value);
      parsed.push_back(DialogStep::PickCombo(id, index));
    } else if (command == "enter" || command == "escape" || command == "close" || command == "show") {
      if (!args.empty()) return fail("takes nothing after it");
      if (command == "enter") parsed.push_back(DialogStep::Enter());
      if (command == "escape") parsed.push_back(DialogStep::Escape());
      if (command == "close") parsed.push_back(DialogStep::Close());
      if (command == "show") parsed.push_back(DialogStep::Show());
    } else {
      *error = "unknown step '" + command + "'";
      return false;
    }
  }
  *steps = std::move(parsed);
  return true;
}

// ---------------------------------------------------------------------------
// Views
// ---------------------------------------------------------------------------

DialogView ViewDialog(HWND dialog) {
  DialogView view;
  Window* window = FindWindow(dialog);
  if (window == nullptr) return view;
  if (window->dialog) {
    const rc::Key& key = window->dialog->templateKey;
    view.templateId = key.named ? 0 : key.id;
    view.templateName = key.named ? key.name : std::string();
    CWinApp* app = AppOfModule(window->dialog->module);
    view.background = app != nullptr ? app->GetDialogBkColor() : RGB(192, 192, 192);
    view.textColor = app != nullptr ? app->GetDialogTextColor() : RGB(0, 0, 0);
  }
  view.caption = window->text;
  ::GetWindowRect(dialog, &view.rect);
  HWND focus = ::GetFocus();
  Window* focused = FindWindow(focus);
  if (focused != nullptr && focused->parent == dialog) view.focusId = focused->id;
  for (HWND child : window->children) {
    Window* control = FindWindow(child);
    if (control == nullptr) continue;
    ControlView item;
    item.id = control->id;
    item.kind = KindOf(*control);
    item.text = control->text;
    item.rect = control->rect;
    item.check = control->check;
    item.enabled = !(control->style & WS_DISABLED);
    item.visible = (control->style & WS_VISIBLE) != 0;
    item.readOnly = control->windowClass == WindowClass::Edit && (control->style & ES_READONLY);
    item.font = DescribeFont(control->font);
    for (const ListItem& entry : control->items) item.items.push_back(entry.text);
    item.selection = control->curSel;
    item.selStart = control->selStart;
    item.selEnd = control->selEnd;
    if (control->windowClass == WindowClass::Edit) AskControlColors(dialog, child, &item);
    view.controls.push_back(std::move(item));
  }
  return view;
}

std::vector<std::string> FormatDialogView(const DialogView& view) {
  std::vector<std::string> lines;
  std::string label = view.templateName.empty() ? std::to_string(view.templateId) : Quote(view.templateName);
  lines.push_back("dialog " + label + " " + Quote(view.caption) + " at " + RectText(view.rect) +
                  " focus=" + std::to_string(view.focusId) + " colors=" + Hex6(view.background) + "/" +
                  Hex6(view.textColor));
  for (const ControlView& control : view.controls) {
    std::string line = "  " + std::to_string(control.id) + " " + control.kind;
    if (control.kind == "icon") {
      line += " " + IconLabel(control.text);
    } else if (control.kind != "combobox" && control.kind != "listbox") {
      line += " " + Quote(control.text);
    }
    line += " " + RectText(control.rect);
    if (control.kind == "checkbox" || control.kind == "checkbox3" || control.kind == "radio")
      line += control.check == 2 ? " indeterminate" : (control.check ? " checked" : " unchecked");
    if (control.kind == "edit" && control.selEnd > control.selStart)
      line += " sel " + std::to_string(control.selStart) + "-" + std::to_string(control.selEnd);
    if (control.kind == "combobox" || control.kind == "listbox") {
      std::string items;
      for (const std::string& item : control.items) items += (items.empty() ? "" : ",") + Quote(item);
      line += " items [" + items + "]";
      if (control.kind == "combobox") line += " sel " + std::to_string(control.selection);
    }
    if (control.ownColors) line += " colors " + Hex6(control.background);
    if (control.readOnly) line += " readonly";
    if (!control.enabled) line += " disabled";
    if (!control.visible) line += " hidden";
    line += " font " + control.font;
    lines.push_back(line);
  }
  return lines;
}

// ---------------------------------------------------------------------------
// Runs and transcript
// ---------------------------------------------------------------------------

std::vector<DialogRun> DialogRuns() { return internal::Live().user.runs; }
std::vector<MessageBoxRun> MessageBoxRuns() { return internal::Live().user.messageBoxes; }

std::size_t UnansweredDialogCount() {
  const auto& runs = internal::Live().user.runs;
  return static_cast<std::size_t>(
      std::count_if(runs.begin(), runs.end(), [](const DialogRun& run) { return run.ended && !run.answered; }));
}

std::vector<std::string> TranscriptLines() { return internal::Live().user.transcript; }

std::vector<std::string> TakeTranscriptLines() {
  ScriptedUserState& user = internal::Live().user;
  std::vector<std::string> lines(user.transcript.begin() + static_cast<std::ptrdiff_t>(user.taken),
                                 user.transcript.end());
  user.taken = user.transcript.size();
  return lines;
}

std::string QuoteText(const std::string& text) { return internal::Quote(text); }

}  // namespace platform

namespace platform::internal {

std::string Quote(const std::string& text) {
  std::string quoted = "\"";
  for (char c : text) {
    switch (c) {
      case '"': quoted += "\\\""; break;
      case '\\': quoted += "\\\\"; break;
      case '\r': quoted += "\\r"; break;
      case '\n': quoted += "\\n"; break;
      case '\t': quoted += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(c));
          quoted += escaped;
        } else {
          quoted += c;
        }
    }
  }
  return quoted + "\"";
}

void RecordLine(const std::string& line) {
  ScriptedUserState& user = Live().user;
  std::string indented = std::string(static_cast<std::size_t>(2 * user.depth), ' ') + line;
  user.transcript.push_back(indented);
  for (std::size_t index : user.activeRuns) {
    if (index < user.runs.size()) user.runs[index].log.push_back(indented);
  }
}

INT_PTR RunModalDialog(HWND dialog) {
  Window* window = FindWindow(dialog);
  if (window == nullptr || !window->dialog) return -1;
  const std::string label = DialogLabel(*window);
  std::size_t index = 0;
  {
    ScriptedUserState& user = Live().user;
    index = user.runs.size();
    DialogRun run;
    run.shown = ViewDialog(dialog);
    user.runs.push_back(std::move(run));
    window->dialog->run = index;
    user.activeRuns.push_back(index);
    for (const std::string& line : FormatDialogView(user.runs[index].shown)) RecordLine(line);
    ++user.depth;
  }
  std::vector<DialogStep> steps;
  bool hadAnswer = false;
  {
    ScriptedUserState& user = Live().user;
    if (!user.dialogAnswers.empty()) {
      steps = std::move(user.dialogAnswers.front());
      user.dialogAnswers.pop_front();
      hadAnswer = true;
    }
  }
  for (const DialogStep& step : steps) {
    if (!IsOpen(dialog)) {
      RecordLine("step " + step.Describe() + ": not done, the dialog is closed");
      continue;
    }
    RecordLine("step " + step.Describe());
    std::string refusal = ApplyStep(dialog, step);
    if (!refusal.empty()) RecordLine("  refused: " + refusal);
  }
  bool answered = !IsOpen(dialog);
  if (!answered) {
    RecordLine(hadAnswer ? "unanswered: the steps ended with the dialog open; cancelled"
                         : "unanswered: no answer was queued; cancelled");
    HWND cancel = ::GetDlgItem(dialog, IDCANCEL);
    ::SendMessage(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(cancel));
    if (IsOpen(dialog)) ::EndDialog(dialog, IDCANCEL);
  }
  INT_PTR result = IDCANCEL;
  if (Window* still = FindWindow(dialog); still != nullptr && still->dialog) result = still->dialog->result;
  ScriptedUserState& user = Live().user;
  --user.depth;
  RecordLine("dialog " + label + " ended: " + ButtonName(result) + (answered ? "" : " (unanswered)"));
  user.activeRuns.pop_back();
  if (index < user.runs.size()) {
    user.runs[index].result = result;
    user.runs[index].answered = answered;
    user.runs[index].ended = true;
  }
  return result;
}

}  // namespace platform::internal
