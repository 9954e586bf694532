/*
 * Models the host's toolbar as one ToolbarRec in the UI state, holding an ordered list of pointers
 * into button records that the UI state owns. BuildToolbar seeds the host's entries and the
 * starting room. NewToolbarButton only creates a record; AddToolbarButton and RemoveToolbarButton
 * then put it on or take it off the list, and onToolbar follows that membership. Handles are
 * checked by searching the owned records, and the enable, mark and execute procedures run through
 * the dispatcher. The free room is the capacity minus the number of entries.
 */
#include "viewer/ui/toolbar.h"

#include <algorithm>
#include <sstream>

#include "viewer/core/atoms.h"
#include "platform/transcript_text.h"
#include "viewer/core/callbacks.h"
#include "viewer/core/host_error.h"
#include "viewer/core/host_settings.h"
#include "viewer/core/op_impls.h"
#include "viewer/core/viewer_state.h"
#include "viewer/ui/host_items.h"
#include "viewer/ui/ui_state.h"

namespace ombra::viewer {

namespace {

// The free slots given on top of the host's own entries when the toolbar is built.
constexpr int kInitialRoom = 16;

ToolButtonRec* NewButtonRec(UiState& ui, Atom name, HBITMAP bitmap, Bool16 external,
                            bool separator) {
  // The UI state owns the record through unique_ptr, so its address, which serves as the handle,
  // stays valid as the vector grows.
  ui.buttons.push_back(std::make_unique<ToolButtonRec>());
  ToolButtonRec* button = ui.buttons.back().get();
  button->name = name;
  button->bitmap = bitmap;
  button->external = external;
  button->separator = separator;
  return button;
}

// A linear search over every record created, on or off the toolbar; a pointer not made here is not
// live.
bool IsLiveButton(ToolButton button) {
  for (const auto& b : Ui().buttons) {
    if (b.get() == button) return true;
  }
  return false;
}

void CheckToolbar(Toolbar toolbar, const char* operation) {
  // Only the one toolbar of the UI state is accepted.
  if (toolbar != &Ui().toolbar) {
    RaiseHostError(kErrBadArgument, std::string(operation) + ": not the host's toolbar");
  }
}

std::string ButtonLabel(const ToolButtonRec& button) {
  const char* name = AtomText(button.name);
  return std::string("toolbar button \"") + (name ? name : "") + "\"";
}

// whenNone answers when there is no procedure or its library is gone; a procedure that fails in
// the dispatcher, or answers zero, gives false.
bool RunButtonProc(const ItemProcedure& procedure, const std::string& what, bool whenNone) {
  if (procedure.proc == 0) return whenNone;
  auto proc = CallbackAs<ItemProc>(procedure.proc);
  if (proc == nullptr) return whenNone;
  Bool16 answer = 0;
  const bool ran = Dispatch(what, [&] { answer = proc(procedure.clientData); });
  return ran && answer != 0;
}

}  // namespace

void UiState::BuildToolbar() {
  const struct {
    const char* name;
    bool separator;
  } kHostButtons[] = {
      {"Open", false},      {"Print", false},    {"endFileGroup", true}, {"Hand", false},
      {"ZoomIn", false},    {"Select", false},   {"endToolsGroup", true}, {"FirstPage", false},
      {"PrevPage", false},  {"NextPage", false}, {"LastPage", false},
  };
  for (const auto& host : kHostButtons) {
    // Host entries have no bitmap and are not external; a separator is an entry with separator
    // set.
    ToolButtonRec* button = NewButtonRec(*this, AtomOf(host.name), nullptr, 0, host.separator);
    button->host = true;
    button->onToolbar = true;
    toolbar.buttons.push_back(button);
  }
  // With the eleven host entries, the capacity is 27, leaving 16 free slots.
  toolbar.capacity = static_cast<int>(toolbar.buttons.size()) + kInitialRoom;
}

Toolbar TheToolbar() { return &Ui().toolbar; }

ToolButtonRec& CheckedToolButton(ToolButton button, const char* operation) {
  if (button == nullptr || !IsLiveButton(button)) {
    RaiseHostError(kErrBadArgument, std::string(operation) + ": not a toolbar button of the host");
  }
  return *button;
}

ToolButton FindToolbarButton(const std::string& name) {
  const Atom atom = FindAtom(name);
  // A name that has no atom cannot belong to any button.
  if (atom == kNullAtom) return nullptr;
  for (ToolButtonRec* button : Ui().toolbar.buttons) {
    if (button->name == atom) return button;
  }
  return nullptr;
}

int ToolbarFreeSlots() {
  const ToolbarRec& bar = Ui().toolbar;
  // Clamped at zero because AddToolbarButton may place entries beyond the capacity.
  return std::max(0, bar.capacity - static_cast<int>(bar.buttons.size()));
}

void SetToolbarRoom(Int32 freeSlots) {
  ToolbarRec& bar = Ui().toolbar;
  // Negative room counts as zero: with 11 entries, SetToolbarRoom(-3) sets the capacity to 11, so
  // 0 slots are free.
  bar.capacity = static_cast<int>(bar.buttons.size()) + std::max<Int32>(0, freeSlots);
}

int ToolbarUpdateCount() { return Ui().toolbar.updates; }

bool IsToolButtonEnabled(ToolButton button) {
  const ToolButtonRec& rec = CheckedToolButton(button, "IsToolButtonEnabled");
  return RunButtonProc(rec.enable, "the enable procedure of " + ButtonLabel(rec), true);
}

bool IsToolButtonMarked(ToolButton button) {
  const ToolButtonRec& rec = CheckedToolButton(button, "IsToolButtonMarked");
  return RunButtonProc(rec.mark, "the mark procedure of " + ButtonLabel(rec), false);
}

bool ExecuteToolButton(ToolButton button, std::string* said) {
  const ToolButtonRec& rec = CheckedToolButton(button, "ExecuteToolButton");
  // A copy, so a change to the record while the procedure runs does not alter this call.
  const ItemProcedure execute = rec.execute;
  if (said != nullptr) said->clear();
  if (execute.proc == 0) {
    // A host button without a procedure runs the host item of its name; any other button without
    // one does nothing and reports success.
    const std::string line = rec.host ? RunHostItem(ToolButtonName(button)) : "";
    if (said != nullptr) *said = line;
    return true;
  }
  auto proc = CallbackAs<ItemProc>(execute.proc);
  // The procedure's library is gone: nothing runs, and the call counts as a success.
  if (proc == nullptr) return true;
  return Dispatch("the execute procedure of " + ButtonLabel(rec), [&] { proc(execute.clientData); });
}

std::string ToolButtonName(ToolButton button) {
  const char* name = AtomText(CheckedToolButton(button, "ToolButtonName").name);
  return name ? name : "";
}

std::string DescribeToolbar() {
  std::ostringstream out;
  // A copy: the procedures run below may change the toolbar.
  const std::vector<ToolButtonRec*> buttons = Ui().toolbar.buttons;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    // Skips a pointer that is no longer a live record; the numbering still follows the positions
    // in the copy.
    if (!IsLiveButton(buttons[i])) continue;
    const ToolButtonRec& b = *buttons[i];
    // A separator prints only its name and "separator"; none of its procedures run.
    out << '[' << i << "] " << ToolButtonName(buttons[i]);
    if (b.separator) {
      out << " separator\n";
      continue;
    }
    if (!b.helpText.empty()) out << ' ' << platform::QuoteText(b.helpText);
    out << (IsToolButtonEnabled(buttons[i]) ? " enabled" : " disabled");
    if (IsToolButtonMarked(buttons[i])) out << " marked";
    if (b.bitmap != nullptr) out << " bitmap";
    out << '\n';
  }
  out << "free slots: " << ToolbarFreeSlots() << '\n';
  return out.str();
}

namespace impl::AcroView {

Toolbar GetToolbar() { return &Ui().toolbar; }

ToolButton GetToolbarButtonByName(Toolbar toolbar, Atom name) {
  CheckToolbar(toolbar, "AcroView.GetToolbarButtonByName");
  // Searches only the toolbar list, so a button that was created but not added is not found.
  if (name == kNullAtom) return nullptr;
  for (ToolButtonRec* button : toolbar->buttons) {
    if (button->name == name) return button;
  }
  return nullptr;
}

void EnumToolbarButtons(Toolbar toolbar, Callback proc, void* clientData) {
  CheckToolbar(toolbar, "AcroView.EnumToolbarButtons");
  auto enumerate = CallbackAs<ToolbarEnumProc>(proc);
  if (enumerate == nullptr) {
    RaiseHostError(kErrBadArgument, "AcroView.EnumToolbarButtons: not a callback");
  }
  // The procedure may change the toolbar: walk a copy, skipping buttons that
  // left the toolbar meanwhile.
  const std::vector<ToolButtonRec*> buttons = toolbar->buttons;
  for (ToolButtonRec* button : buttons) {
    if (!button->onToolbar) continue;
    // The enumeration stops as soon as the call into the plug-in yields false.
    if (!CallIntoPlugIn([&] { return enumerate(button, clientData); })) break;
  }
}

void AddToolbarButton(Toolbar toolbar, ToolButton button, Bool16 before, ToolButton neighbour) {
  CheckToolbar(toolbar, "AcroView.AddToolbarButton");
  ToolButtonRec& rec = CheckedToolButton(button, "AcroView.AddToolbarButton");
  // Refusing here keeps a button from appearing twice in the list.
  if (rec.onToolbar) {
    RaiseHostError(kErrBadArgument, "AcroView.AddToolbarButton: " + ButtonLabel(rec) +
                                        " is on the toolbar already");
  }
  auto& buttons = toolbar->buttons;
  auto at = buttons.end();
  if (neighbour != nullptr) {
    // An invalid neighbour handle raises a host error; a valid one that is off the toolbar leaves
    // the position at the end.
    CheckedToolButton(neighbour, "AcroView.AddToolbarButton");
    auto found = std::find(buttons.begin(), buttons.end(), neighbour);
    // A neighbour that is not on the toolbar places the button at the end.
    if (found != buttons.end()) at = before ? found : found + 1;
  }
  // With the neighbour at index 3, before inserts at 3 and shifts the neighbour to 4; otherwise
  // the button goes in at 4.
  buttons.insert(at, button);
  rec.onToolbar = true;
}

Bool16 ToolbarHasRoom(Toolbar toolbar, Int32 buttons, Int32 separators) {
  CheckToolbar(toolbar, "AcroView.ToolbarHasRoom");
  // Widened to long long so that two large counts cannot overflow, and negative counts become
  // zero: (2, 1) needs 3 free slots.
  const long long wanted = static_cast<long long>(std::max<Int32>(0, buttons)) +
                           std::max<Int32>(0, separators);
  return wanted <= ToolbarFreeSlots();
}

void UpdateToolbar(Toolbar toolbar) {
  CheckToolbar(toolbar, "AcroView.UpdateToolbar");
  // Only counted; nothing is redrawn.
  ++toolbar->updates;
}

ToolButton NewToolbarButton(Atom name, HBITMAP bitmap, Bool16 external, Bool16 separator) {
  // The new button stays off the toolbar until AddToolbarButton places it; its name is not checked
  // against other buttons.
  return NewButtonRec(Ui(), name, bitmap, external, separator != 0);
}

void RemoveToolbarButton(ToolButton button) {
  ToolButtonRec& rec = CheckedToolButton(button, "AcroView.RemoveToolbarButton");
  auto& buttons = Ui().toolbar.buttons;
  // Removes every occurrence; a button that is already off the toolbar is accepted and simply
  // stays off.
  buttons.erase(std::remove(buttons.begin(), buttons.end(), button), buttons.end());
  rec.onToolbar = false;
}

Atom GetToolbarButtonName(ToolButton button) {
  return CheckedToolButton(button, "AcroView.GetToolbarButtonName").name;
}

void SetButtonExecuteProc(ToolButton button, Callback proc, void* clientData) {
  // Replaces any earlier procedure; a value that is not a callback is later treated as no
  // procedure, because CallbackAs yields null.
  CheckedToolButton(button, "AcroView.SetButtonExecuteProc").execute = {proc, clientData};
}

void SetButtonEnableProc(ToolButton button, Callback proc, void* clientData) {
  CheckedToolButton(button, "AcroView.SetButtonEnableProc").enable = {proc, clientData};
}

void SetButtonMarkProc(ToolButton button, Callback proc, void* clientData) {
  CheckedToolButton(button, "AcroView.SetButtonMarkProc").mark = {proc, clientData};
}

void SetButtonHelpText(ToolButton button, const char* text) {
  // A null text clears the help text, and DescribeToolbar then leaves it out.
  CheckedToolButton(button, "AcroView.SetButtonHelpText").helpText = text == nullptr ? "" : text;
}

}  // namespace impl::AcroView

}  // namespace ombra::viewer
