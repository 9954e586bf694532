// The scripted user: queued answers, the modal run of dialogs, what the
// user sees (dialog views) and the transcript.
#include "platform/scripted_user.h"

#include <algorithm>
#include <cctype>

#include "internal.h"
#include "text_case.h"
#include "platform/app.h"
#include "platform/gdi.h"
#include "platform/whole_numbers.h"

namespace platform {

namespace {

using namespace internal;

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
  return QuoteText(text);
}

bool IsOpen(HWND dialog) {
  Window* window = FindWindow(dialog);
  return window != nullptr && window->dialog && !window->dialog->ended;
}

std::string DialogLabel(const Window& window) {
  if (!window.dialog) return "window";
  const rc::Key& key = window.dialog->templateKey;
  return key.named ? QuoteText(key.name) : std::to_string(key.id);
}

// Ascending positions as "2,3,9" or runs "0-802".
std::string PositionRanges(const std::vector<int>& positions) {
  std::string text;
  for (std::size_t i = 0; i < positions.size();) {
    std::size_t j = i;
    while (j + 1 < positions.size() && positions[j + 1] == positions[j] + 1) ++j;
    if (!text.empty()) text += ",";
    text += std::to_string(positions[i]);
    if (j > i + 1) {
      text += "-" + std::to_string(positions[j]);
    } else if (j == i + 1) {
      text += "," + std::to_string(positions[j]);
    }
    i = j + 1;
  }
  return text;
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

// The user drags the window's frame: the window is asked for its tracking
// sizes (WM_GETMINMAXINFO) and the size is kept within them.
// (SetWindowPos asks a resizable window itself.)
void DragFrameTo(HWND window, int width, int height) {
  const Window* placed = FindWindow(window);
  if (placed != nullptr && !(placed->style & WS_THICKFRAME)) KeepWithinTrackingSizes(window, &width, &height);
  ::SetWindowPos(window, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER);
}

}  // namespace

// Carries out one step; answers why it could not be done, or "".
std::string internal::ApplyDialogStep(HWND dialog, const DialogStep& step) {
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
      if (!refused.empty()) RecordLine("  the edit refused the characters " + QuoteText(refused));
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
    case Kind::Click:
    case Kind::DoubleClick: {
      if (window->windowClass != WindowClass::ListBox) return "control " + std::to_string(step.id) + " is not a list box";
      const int modifier = step.value2 == DialogStep::kShift ? kShiftClick
                           : step.value2 == DialogStep::kCtrl ? kCtrlClick
                                                              : 0;
      return ClickListItem(control, step.value, modifier, step.kind == Kind::DoubleClick);
    }
    default:
      return "";
  }
}


// ---------------------------------------------------------------------------
// Steps
// ---------------------------------------------------------------------------

namespace {

DialogStep MakeStep(DialogStep::Kind kind, int id = 0, int value = 0, int value2 = 0) {
  DialogStep step;
  step.kind = kind;
  step.id = id;
  step.value = value;
  step.value2 = value2;
  return step;
}

}  // namespace

DialogStep DialogStep::SetText(int id, std::string text) {
  DialogStep step = MakeStep(Kind::SetText, id);
  step.text = std::move(text);
  return step;
}

DialogStep DialogStep::Check(int id, bool ticked) { return MakeStep(Kind::Check, id, ticked ? 1 : 0); }
DialogStep DialogStep::PickRadio(int id) { return MakeStep(Kind::PickRadio, id); }
DialogStep DialogStep::PickCombo(int id, int index) { return MakeStep(Kind::PickCombo, id, index); }
DialogStep DialogStep::Focus(int id) { return MakeStep(Kind::Focus, id); }
DialogStep DialogStep::Press(int id) { return MakeStep(Kind::Press, id); }
DialogStep DialogStep::Enter() { return MakeStep(Kind::Enter); }
DialogStep DialogStep::Escape() { return MakeStep(Kind::Escape); }
DialogStep DialogStep::Close() { return MakeStep(Kind::Close); }
DialogStep DialogStep::Show() { return MakeStep(Kind::Show); }

DialogStep DialogStep::Inspect(std::function<void(HWND dialog)> inspect) {
  DialogStep step = MakeStep(Kind::Inspect);
  step.inspect = std::move(inspect);
  return step;
}

DialogStep DialogStep::Click(int id, int item, int modifier) { return MakeStep(Kind::Click, id, item, modifier); }
DialogStep DialogStep::DoubleClick(int id, int item) { return MakeStep(Kind::DoubleClick, id, item); }
DialogStep DialogStep::Key(int virtualKey) { return MakeStep(Kind::Key, 0, virtualKey); }
DialogStep DialogStep::Size(int width, int height) { return MakeStep(Kind::Size, 0, width, height); }
DialogStep DialogStep::Move(int x, int y) { return MakeStep(Kind::Move, 0, x, y); }

namespace {

// The arguments a step takes in its text form.
enum class StepArgs {
  kNone,       // enter
  kId,         // press ID
  kIdText,     // set ID "text"
  kIdOnOff,    // check ID on|off
  kIdIndex,    // combo ID INDEX
  kIdItemMod,  // click ID ITEM [shift|ctrl]
  kIdItem,     // dblclick ID ITEM
  kNumber,     // key VK
  kTwoNumbers  // size W H
};

struct StepKindInfo {
  const char* word;
  DialogStep::Kind kind;
  StepArgs args;
  const char* usage;
};

// Every step kind with its word and arguments: the one list that parsing
// and describing read.
constexpr StepKindInfo kStepKinds[] = {
    {"set", DialogStep::Kind::SetText, StepArgs::kIdText, "set ID \"text\""},
    {"check", DialogStep::Kind::Check, StepArgs::kIdOnOff, "check ID on|off"},
    {"radio", DialogStep::Kind::PickRadio, StepArgs::kId, "radio ID"},
    {"combo", DialogStep::Kind::PickCombo, StepArgs::kIdIndex, "combo ID INDEX"},
    {"focus", DialogStep::Kind::Focus, StepArgs::kId, "focus ID"},
    {"press", DialogStep::Kind::Press, StepArgs::kId, "press ID"},
    {"enter", DialogStep::Kind::Enter, StepArgs::kNone, "enter"},
    {"escape", DialogStep::Kind::Escape, StepArgs::kNone, "escape"},
    {"close", DialogStep::Kind::Close, StepArgs::kNone, "close"},
    {"show", DialogStep::Kind::Show, StepArgs::kNone, "show"},
    {"inspect", DialogStep::Kind::Inspect, StepArgs::kNone, nullptr},  // tests only
    {"click", DialogStep::Kind::Click, StepArgs::kIdItemMod, "click ID ITEM [shift|ctrl]"},
    {"dblclick", DialogStep::Kind::DoubleClick, StepArgs::kIdItem, "dblclick ID ITEM"},
    {"key", DialogStep::Kind::Key, StepArgs::kNumber, "key VK"},
    {"size", DialogStep::Kind::Size, StepArgs::kTwoNumbers, "size W H"},
    {"move", DialogStep::Kind::Move, StepArgs::kTwoNumbers, "move X Y"},
};

const StepKindInfo& InfoOf(DialogStep::Kind kind) {
  for (const StepKindInfo& info : kStepKinds) {
    if (info.kind == kind) return info;
  }
  return kStepKinds[0];
}

}  // namespace

std::string DialogStep::Describe() const {
  const StepKindInfo& info = InfoOf(kind);
  std::string text = info.word;
  const std::string number = " " + std::to_string(id);
  switch (info.args) {
    case StepArgs::kNone: break;
    case StepArgs::kId: text += number; break;
    case StepArgs::kIdText: text += number + " " + QuoteText(this->text); break;
    case StepArgs::kIdOnOff: text += number + (value ? " on" : " off"); break;
    case StepArgs::kIdIndex:
    case StepArgs::kIdItem: text += number + " " + std::to_string(value); break;
    case StepArgs::kIdItemMod:
      text += number + " " + std::to_string(value);
      if (value2 == kShift) text += " shift";
      if (value2 == kCtrl) text += " ctrl";
      break;
    case StepArgs::kNumber: text += " " + std::to_string(value); break;
    case StepArgs::kTwoNumbers: text += " " + std::to_string(value) + " " + std::to_string(value2); break;
  }
  return text;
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
  const std::string lower = internal::LowerCase(std::string(name));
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


bool ParseNumber(const StepWord& word, long low, long high, int* out, std::string* why = nullptr) {
  if (word.quoted || word.separator) return false;
  const WholeNumber number = ParseWholeNumber(word.text, low, high);
  if (!number.ok) {
    if (why != nullptr) *why = number.error;
    return false;
  }
  *out = static_cast<int>(number.value);
  return true;
}

// Reads the arguments of one step by its kind's shape; answers false when
// they do not fit.
// `detail` may say more than the kind's usage.
bool ParseStepArgs(const StepKindInfo& info, const std::vector<StepWord>& args, DialogStep* step,
                   std::string* detail) {
  step->kind = info.kind;
  switch (info.args) {
    case StepArgs::kNone:
      return args.empty();
    case StepArgs::kId:
      return args.size() == 1 && ParseId(args[0], &step->id);
    case StepArgs::kIdText:
      if (args.size() != 2 || !ParseId(args[0], &step->id) || !args[1].quoted) return false;
      step->text = args[1].text;
      return true;
    case StepArgs::kIdOnOff:
      if (args.size() != 2 || !ParseId(args[0], &step->id) || args[1].quoted) return false;
      if (args[1].text != "on" && args[1].text != "off") return false;
      step->value = args[1].text == "on" ? 1 : 0;
      return true;
    case StepArgs::kIdIndex: {
      if (args.size() != 2 || !ParseId(args[0], &step->id)) return false;
      std::string why;
      if (ParseNumber(args[1], -1, 65535, &step->value, &why)) return true;
      *detail = "bad entry index: " + why;
      return false;
    }
    case StepArgs::kIdItemMod:
    case StepArgs::kIdItem: {
      const std::size_t most = info.args == StepArgs::kIdItemMod ? 3 : 2;
      if (args.size() < 2 || args.size() > most) return false;
      if (!ParseId(args[0], &step->id) || !ParseNumber(args[1], 0, 0x7FFFFFFF, &step->value)) return false;
      if (args.size() == 3) {
        if (args[2].text == "shift") {
          step->value2 = DialogStep::kShift;
        } else if (args[2].text == "ctrl") {
          step->value2 = DialogStep::kCtrl;
        } else {
          return false;
        }
      }
      return true;
    }
    case StepArgs::kNumber:
      return args.size() == 1 && ParseNumber(args[0], 0, 0xFF, &step->value);
    case StepArgs::kTwoNumbers:
      return args.size() == 2 && ParseNumber(args[0], -100000, 100000, &step->value) &&
             ParseNumber(args[1], -100000, 100000, &step->value2);
  }
  return false;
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
    if (words[i].quoted) {
      *error = "a step starts with a command, not a text";
      return false;
    }
    const std::string command = internal::LowerCase(words[i].text);
    ++i;
    std::vector<StepWord> args;
    while (i < words.size() && !words[i].separator) args.push_back(words[i++]);
    const StepKindInfo* info = nullptr;
    for (const StepKindInfo& kind : kStepKinds) {
      if (kind.usage != nullptr && command == kind.word) info = &kind;
    }
    if (info == nullptr) {
      *error = "unknown step '" + command + "'";
      return false;
    }
    DialogStep step;
    std::string detail;
    if (!ParseStepArgs(*info, args, &step, &detail)) {
      *error = "step " + std::to_string(parsed.size() + 1) + " (" + command +
               "): " + (detail.empty() ? std::string("expected: ") + info->usage : detail);
      return false;
    }
    parsed.push_back(std::move(step));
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
    if (control->windowClass == WindowClass::ListBox) {
      item.itemsWithoutText = (control->style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) &&
                              !(control->style & LBS_HASSTRINGS);
      const bool multiple = (control->style & (LBS_EXTENDEDSEL | LBS_MULTIPLESEL)) != 0;
      for (std::size_t i = 0; i < control->items.size(); ++i) {
        if (item.itemsWithoutText) item.itemData.push_back(control->items[i].data);
        if (multiple ? control->items[i].selected : control->curSel == static_cast<int>(i))
          item.selected.push_back(static_cast<int>(i));
      }
      item.topIndex = control->topIndex;
    }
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
  std::string label = view.templateName.empty() ? std::to_string(view.templateId) : QuoteText(view.templateName);
  lines.push_back("dialog " + label + " " + QuoteText(view.caption) + " at " + RectText(view.rect) +
                  " focus=" + std::to_string(view.focusId) + " colors=" + ColorHex(view.background) + "/" +
                  ColorHex(view.textColor));
  for (const ControlView& control : view.controls) {
    std::string line = "  " + std::to_string(control.id) + " " + control.kind;
    if (control.kind == "icon") {
      line += " " + IconLabel(control.text);
    } else if (control.kind != "combobox" && control.kind != "listbox") {
      line += " " + QuoteText(control.text);
    }
    line += " " + RectText(control.rect);
    if (control.kind == "checkbox" || control.kind == "checkbox3" || control.kind == "radio")
      line += control.check == 2 ? " indeterminate" : (control.check ? " checked" : " unchecked");
    if (control.kind == "edit" && control.selEnd > control.selStart)
      line += " sel " + std::to_string(control.selStart) + "-" + std::to_string(control.selEnd);
    if (control.itemsWithoutText) {
      line += " items " + std::to_string(control.itemData.size()) + " top " + std::to_string(control.topIndex) +
              " sel [" + PositionRanges(control.selected) + "] data [";
      for (std::size_t i = 0; i < control.itemData.size(); ++i)
        line += (i ? "," : "") + std::to_string(control.itemData[i]);
      line += "]";
    } else if (control.kind == "combobox" || control.kind == "listbox") {
      std::string items;
      for (const std::string& item : control.items) items += (items.empty() ? "" : ",") + QuoteText(item);
      line += " items [" + items + "]";
      if (control.kind == "combobox") line += " sel " + std::to_string(control.selection);
    }
    if (control.ownColors) line += " colors " + ColorHex(control.background);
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

}  // namespace platform

namespace platform::internal {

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
    std::string refusal = ApplyDialogStep(dialog, step);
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
