/*
 * Creates, places and removes the deliverable's toolbar button. CreateToolbarButton runs at
 * registration and stores the button in the library state. UpdateToolbarButton later brings the
 * toolbar in line with the button setting, and makes the button late when it was never made.
 * Whether the toolbar holds the button is found by enumerating its buttons through
 * MatchOwnToolbarButton.
 */
#include "frame/ui/toolbar_button.h"

#include "frame/deliverable.h"
#include "frame/host/binding.h"
#include "frame/host/library_state.h"
#include "frame/ui/module_resources.h"

namespace ombra::frame {

namespace {

constexpr const char kEndToolsGroup[] = "endToolsGroup";

bool ButtonSettingOn() {
  return kDeliverable.buttonSetting != nullptr && *kDeliverable.buttonSetting != 0;
}

void ShowNoRoomAlert() { AcroView::ShowAlert(1, kNoRoomMessage, "OK", nullptr, nullptr, 0); }

}  // namespace

ToolButton OwnToolbarButton() { return Library().toolbarButton; }

Bool16 CreateToolbarButton() {
  const Toolbar toolbar = AcroView::GetToolbar();
  if (toolbar == nullptr) return 0;
  // With no room it answers 1 without making a button, so registration goes on;
  // UpdateToolbarButton then finds no button and makes it later.
  if (!AcroView::ToolbarHasRoom(toolbar, 1, 0)) return 1;
  const Atom name = Core::AtomFromString(ButtonName());
  const HBITMAP bitmap = LoadModuleBitmap(kDeliverable.buttonBitmapId);
  if (bitmap == nullptr) return 0;
  const ToolButton endTools =
      AcroView::GetToolbarButtonByName(toolbar, Core::AtomFromString(kEndToolsGroup));
  if (endTools == nullptr) return 0;
  const ToolButton button = AcroView::NewToolbarButton(name, bitmap, 0, 0);
  // The button is stored before the null check, so a failed creation leaves the library state
  // null, which UpdateToolbarButton treats as not made.
  Library().toolbarButton = button;
  if (button == nullptr) return 0;
  const ItemProcs& procs = kDeliverable.toolbarButton;
  AcroView::SetButtonExecuteProc(button, CallbackOf(procs.execute), nullptr);
  AcroView::SetButtonEnableProc(button, CallbackOf(procs.enabled), nullptr);
  if (procs.marked != nullptr) AcroView::SetButtonMarkProc(button, CallbackOf(procs.marked), nullptr);
  AcroView::SetButtonHelpText(button, kDeliverable.buttonHelpText);
  // With the setting off, the button is made and wired but not placed, ready for
  // UpdateToolbarButton to add.
  if (ButtonSettingOn()) AcroView::AddToolbarButton(toolbar, button, 1, endTools);
  return 1;
}

Bool16 MatchOwnToolbarButton(ToolButton button, void* clientData) {
  Int32* found = static_cast<Int32*>(clientData);
  // Answers 0 at a match with found set to 1, otherwise 1 with found set to 0, so the value read
  // afterwards is the one left by the last call made.
  if (AcroView::GetToolbarButtonName(button) == Core::AtomFromString(ButtonName())) {
    *found = 1;
    return 0;
  }
  *found = 0;
  return 1;
}

bool ToolbarHoldsOwnButton(Toolbar toolbar) {
  Int32 found = 0;
  AcroView::EnumToolbarButtons(toolbar, CallbackOf(&MatchOwnToolbarButton), &found);
  return found != 0;
}

Bool16 UpdateToolbarButton() {
  const Toolbar toolbar = AcroView::GetToolbar();
  if (toolbar == nullptr) return 0;

  if (OwnToolbarButton() == nullptr) {
    // Made late: the start-up had no room. The user switching the button on
    // hears about a toolbar that is still full, and a button made and placed
    // now is shown at once.
    if (ButtonSettingOn() && !AcroView::ToolbarHasRoom(toolbar, 1, 0)) {
      ShowNoRoomAlert();
      return 1;
    }
    if (CreateToolbarButton() && OwnToolbarButton() != nullptr && ButtonSettingOn()) {
      AcroView::UpdateToolbar(toolbar);
    }
    return 1;
  }

  // The code acts only when setting and toolbar disagree: with the setting on and the button
  // absent it adds the button, with the setting off and the button present it removes it;
  // otherwise nothing changes.
  const bool found = ToolbarHoldsOwnButton(toolbar);
  if (ButtonSettingOn() && !found) {
    if (AcroView::ToolbarHasRoom(toolbar, 1, 0)) {
      const ToolButton endTools =
          AcroView::GetToolbarButtonByName(toolbar, Core::AtomFromString(kEndToolsGroup));
      AcroView::AddToolbarButton(toolbar, OwnToolbarButton(), 1, endTools);
      AcroView::UpdateToolbar(toolbar);
    } else {
      ShowNoRoomAlert();
    }
  } else if (!ButtonSettingOn() && found) {
    if (ToolButton placed =
            AcroView::GetToolbarButtonByName(toolbar, Core::AtomFromString(ButtonName()))) {
      AcroView::RemoveToolbarButton(placed);
    }
    AcroView::UpdateToolbar(toolbar);
  }
  return 1;
}

Bool16 RunToolbarUpdate() {
  return kDeliverable.toolbarUpdate != nullptr ? kDeliverable.toolbarUpdate()
                                               : UpdateToolbarButton();
}

Bool16 ExecuteCommandButton(void*) {
  ToolRecord* const activeTool = AcroView::GetActiveTool();
  const Toolbar toolbar = AcroView::GetToolbar();
  if (toolbar == nullptr) return 0;
  AcroView::UpdateToolbar(toolbar);
  const Int32 modifiers = AcroView::GetModifierKeys();
  // Modifier value 10 is 2 with bit 0x08 also set; both open Preferences instead of running the
  // command.
  if (modifiers == 2 || modifiers == 10) {
    if (kDeliverable.runPrefsDialog != nullptr) kDeliverable.runPrefsDialog(nullptr);
  } else if (kDeliverable.commandItem.execute != nullptr) {
    kDeliverable.commandItem.execute(nullptr);
  }
  // The tool that was active before the click is made active again, with 0 as the second argument,
  // after either path.
  AcroView::SetActiveTool(activeTool, 0);
  return 1;
}

}  // namespace ombra::frame
