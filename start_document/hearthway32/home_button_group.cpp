#include "start_document/hearthway32/home_button_group.h"

#include "frame/deliverable.h"
#include "frame/host/binding.h"
#include "frame/host/library_state.h"
#include "frame/ui/module_resources.h"
#include "frame/ui/toolbar_button.h"

namespace ombra::hearthway {

namespace {

using frame::kDeliverable;

constexpr const char kSeparatorName[] = "VELK:hearthband";

// The separator made with the button (the button is the frame's
// OwnToolbarButton); both stay for the whole load once made.
ToolButton gSeparator = nullptr;

bool ButtonSettingOn() {
  return kDeliverable.buttonSetting != nullptr && *kDeliverable.buttonSetting != 0;
}

bool HasRoomForGroup(Toolbar toolbar) { return AcroView::ToolbarHasRoom(toolbar, 1, 1) != 0; }

void ShowNoRoomAlert() {
  AcroView::ShowAlert(1, frame::kNoRoomMessage, "OK", nullptr, nullptr, 0);
}

void RemoveEntryNamed(Toolbar toolbar, const char* name) {
  if (ToolButton entry = AcroView::GetToolbarButtonByName(toolbar, Core::AtomFromString(name))) {
    AcroView::RemoveToolbarButton(entry);
  }
}

}  // namespace

Bool16 CreateHomeButtonGroup() {
  const Toolbar toolbar = AcroView::GetToolbar();
  if (toolbar == nullptr) return 0;
  if (!HasRoomForGroup(toolbar)) return 1;
  const Atom buttonName = Core::AtomFromString(frame::ButtonName());
  const Atom separatorName = Core::AtomFromString(kSeparatorName);
  const HBITMAP bitmap = frame::LoadModuleBitmap(kDeliverable.buttonBitmapId);
  if (bitmap == nullptr) return 0;
  const ToolButton button = AcroView::NewToolbarButton(buttonName, bitmap, 0, 0);
  const ToolButton separator = AcroView::NewToolbarButton(separatorName, nullptr, 0, 1);
  // A group is made only whole: with one entry missing, nothing is kept, so
  // that a later update never places half a group.
  if (button == nullptr || separator == nullptr) return 0;
  frame::Library().toolbarButton = button;
  gSeparator = separator;
  const frame::ItemProcs& procs = kDeliverable.toolbarButton;
  AcroView::SetButtonExecuteProc(button, frame::CallbackOf(procs.execute), nullptr);
  AcroView::SetButtonEnableProc(button, frame::CallbackOf(procs.enabled), nullptr);
  AcroView::SetButtonHelpText(button, kDeliverable.buttonHelpText);
  if (ButtonSettingOn()) {
    AcroView::AddToolbarButton(toolbar, button, 0, nullptr);
    AcroView::AddToolbarButton(toolbar, separator, 0, button);
  }
  return 1;
}

Bool16 UpdateHomeButtonGroup() {
  const Toolbar toolbar = AcroView::GetToolbar();
  if (toolbar == nullptr) return 0;

  const ToolButton button = frame::OwnToolbarButton();
  if (button == nullptr) {
    // Made late, as the frame's toolbar update does: a full toolbar is
    // reported when the user switches the group on, and a group made and
    // placed now is shown at once.
    if (ButtonSettingOn() && !HasRoomForGroup(toolbar)) {
      ShowNoRoomAlert();
      return 1;
    }
    if (CreateHomeButtonGroup() && frame::OwnToolbarButton() != nullptr && ButtonSettingOn()) {
      AcroView::UpdateToolbar(toolbar);
    }
    return 1;
  }

  const bool found = frame::ToolbarHoldsOwnButton(toolbar);
  if (ButtonSettingOn() && !found) {
    if (HasRoomForGroup(toolbar)) {
      AcroView::AddToolbarButton(toolbar, gSeparator, 0, nullptr);
      AcroView::AddToolbarButton(toolbar, button, 0, nullptr);
      AcroView::UpdateToolbar(toolbar);
    } else {
      ShowNoRoomAlert();
    }
  } else if (!ButtonSettingOn() && found) {
    RemoveEntryNamed(toolbar, frame::ButtonName());
    RemoveEntryNamed(toolbar, kSeparatorName);
    AcroView::UpdateToolbar(toolbar);
  }
  return 1;
}

}  // namespace ombra::hearthway
