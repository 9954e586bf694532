// What the user sees of a dialog: its view (caption, place, focus,
// colours and each control's state) and the transcript lines of a view.
#include <algorithm>
#include <cstdint>

#include "internal.h"
#include "platform/app.h"
#include "platform/gdi.h"
#include "platform/scripted_user.h"

namespace platform {

namespace {

using namespace internal;

// Names a control's kind as the transcript shows it, from its class and, for buttons, the button
// type. Unlisted button types read "button", and a generic window reads "custom".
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
      // Only the type bits are compared, so other static style flags do not stop an icon from
      // reading as one.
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
  // A lone "#" has no number after it, so it is quoted like a name.
  if (text.size() > 1 && text[0] == '#') return text.substr(1);
  return QuoteText(text);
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

// The colours the dialog gives an edit, as when the edit paints itself: a
// read-only edit asks as a static control does.
void AskControlColors(HWND dialog, HWND edit, ControlView* item) {
  // An unknown handle leaves the item's colour fields unchanged.
  Window* window = FindWindow(edit);
  if (window == nullptr) return;
  const UINT message = (window->style & ES_READONLY) ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT;
  const WindowDC dc(edit);
  const LRESULT brush =
      ::SendMessage(dialog, message, reinterpret_cast<WPARAM>(dc.get()), reinterpret_cast<LPARAM>(edit));
  // A nonzero brush means the dialog chose its own colours. The background is read back from the
  // DC, which the dialog's handler may have set during the send.
  item->ownColors = brush != 0;
  item->background = ::GetBkColor(dc.get());
}

// The first line of a view: template, caption, place, focus and colours.
std::string HeaderLine(const DialogView& view) {
  // Named templates are quoted and numbered ones written bare, giving lines like dialog 101
  // "Options" at ...
  const std::string label =
      view.templateName.empty() ? std::to_string(view.templateId) : QuoteText(view.templateName);
  return "dialog " + label + " " + QuoteText(view.caption) + " at " + RectText(view.rect) +
         " focus=" + std::to_string(view.focusId) + " colors=" + ColorHex(view.background) + "/" +
         ColorHex(view.textColor);
}

// One control's line, indented two spaces.
std::string ControlLine(const ControlView& control) {
  std::string line = "  " + std::to_string(control.id) + " " + control.kind;
  if (control.kind == "icon") {
    line += " " + IconLabel(control.text);
  } else if (control.kind != "combobox" && control.kind != "listbox") {
    line += " " + QuoteText(control.text);
  }
  line += " " + RectText(control.rect);
  if (control.kind == "checkbox" || control.kind == "checkbox3" || control.kind == "radio")
    line += control.check == 2 ? " indeterminate" : (control.check ? " checked" : " unchecked");
  // The selection is written only when its end is past its start, so a bare caret shows nothing.
  if (control.kind == "edit" && control.selEnd > control.selStart)
    line += " sel " + std::to_string(control.selStart) + "-" + std::to_string(control.selEnd);
  // Owner-drawn lists that keep no strings show the item count, top index, selected positions and
  // each item's data value instead of item texts.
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
    // Only combo boxes print sel here; list boxes with texts show no selection.
    if (control.kind == "combobox") line += " sel " + std::to_string(control.selection);
  }
  if (control.ownColors) line += " colors " + ColorHex(control.background);
  if (control.readOnly) line += " readonly";
  if (!control.enabled) line += " disabled";
  if (!control.visible) line += " hidden";
  line += " font " + control.font;
  return line;
}

// Which first view a view is told against: its module and template, or,
// for a window made without a template, its caption.
std::string ViewKey(const DialogView& view) {
  // The module address is part of the key, so the same template id in two modules keeps separate
  // first views.
  std::string key = std::to_string(reinterpret_cast<std::uintptr_t>(view.module)) + " ";
  if (!view.templateName.empty()) return key + "name " + view.templateName;
  // A template id of 0 counts as no template, so the key falls back to the caption.
  if (view.templateId != 0) return key + "id " + std::to_string(view.templateId);
  return key + "caption " + view.caption;
}

// Whether two views have the same controls, by count and ids in order.
bool SameControls(const DialogView& a, const DialogView& b) {
  // Compares id and kind pairwise. The four-iterator std::equal also fails when the counts differ.
  return std::equal(a.controls.begin(), a.controls.end(), b.controls.begin(), b.controls.end(),
                    [](const ControlView& x, const ControlView& y) { return x.id == y.id && x.kind == y.kind; });
}

}  // namespace

// Snapshots a dialog's current state. An unknown handle gives a default view. Template and colours
// are filled only for windows with dialog data; with no app for the module, the colours are
// RGB(192,192,192) background and black text.
DialogView ViewDialog(HWND dialog) {
  DialogView view;
  Window* window = FindWindow(dialog);
  if (window == nullptr) return view;
  if (window->dialog) {
    const rc::Key& key = window->dialog->templateKey;
    view.module = window->dialog->module;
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
  // focusId keeps its default unless the focus is on a direct child of this dialog.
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
      // Item data is collected only for owner-drawn lists that keep no strings.
      item.itemsWithoutText = (control->style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) &&
                              !(control->style & LBS_HASSTRINGS);
      const bool multiple = (control->style & (LBS_EXTENDEDSEL | LBS_MULTIPLESEL)) != 0;
      for (std::size_t i = 0; i < control->items.size(); ++i) {
        if (item.itemsWithoutText) item.itemData.push_back(control->items[i].data);
        // In a multi-select list each item's own flag counts. Otherwise only curSel counts, so a
        // curSel of -1 selects nothing.
        if (multiple ? control->items[i].selected : control->curSel == static_cast<int>(i))
          item.selected.push_back(static_cast<int>(i));
      }
      item.topIndex = control->topIndex;
    }
    item.selection = control->curSel;
    item.selStart = control->selStart;
    item.selEnd = control->selEnd;
    // Only edits ask the dialog for colours, so other kinds keep ownColors at its default.
    if (control->windowClass == WindowClass::Edit) AskControlColors(dialog, child, &item);
    view.controls.push_back(std::move(item));
  }
  return view;
}

const ControlView* FindControl(const DialogView& view, int id) {
  for (const ControlView& control : view.controls) {
    if (control.id == id) return &control;
  }
  return nullptr;
}

std::vector<std::string> FormatDialogView(const DialogView& view) {
  std::vector<std::string> lines{HeaderLine(view)};
  for (const ControlView& control : view.controls) lines.push_back(ControlLine(control));
  return lines;
}

std::vector<std::string> FormatDialogControls(const DialogView& view, const std::vector<int>& ids) {
  std::vector<std::string> lines;
  for (const ControlView& control : view.controls) {
    // Lines follow the view's control order, not the order of ids; ids not in the view produce
    // nothing.
    if (std::find(ids.begin(), ids.end(), control.id) != ids.end()) lines.push_back(ControlLine(control));
  }
  return lines;
}

// Forgets the remembered first views, so comparison starts afresh after the detail level changes.
void SetDialogViewDetail(DialogViewDetail detail) {
  ScriptedUserState& user = Live().user;
  user.viewDetail = detail;
  user.firstViews.clear();
}

DialogViewDetail CurrentDialogViewDetail() { return Live().user.viewDetail; }

// In full mode every view is written whole. Otherwise the first view per key is remembered. A
// later view with the same controls gives the header plus only its changed control lines; one with
// different controls is written whole.
std::vector<std::string> ShowDialogView(const DialogView& view) {
  ScriptedUserState& user = Live().user;
  if (user.viewDetail == DialogViewDetail::kFull) return FormatDialogView(view);
  // try_emplace keeps an existing entry, so the first view is never replaced by later ones.
  const auto [first, isFirst] = user.firstViews.try_emplace(ViewKey(view), view);
  if (isFirst || !SameControls(first->second, view)) return FormatDialogView(view);
  std::vector<std::string> changed;
  for (std::size_t i = 0; i < view.controls.size(); ++i) {
    const std::string line = ControlLine(view.controls[i]);
    // Indexing the first view is in range because SameControls already matched the counts.
    if (line != ControlLine(first->second.controls[i])) changed.push_back(line);
  }
  std::vector<std::string> lines{HeaderLine(view) + "; controls as first shown" +
                                 (changed.empty() ? "" : ", except:")};
  lines.insert(lines.end(), changed.begin(), changed.end());
  return lines;
}

}  // namespace platform
