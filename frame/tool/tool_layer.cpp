/*
 * Registers the deliverable's tool with the host and answers the host's callbacks for it.
 * RegisterTool fills the library's single ToolRecord, and ActivateTool and IsToolActive compare
 * the host's active tool against that record's address. OnToolActivated may open the Preferences
 * dialog and then sets a library flag, so that ActivateTool does not open it a second time for the
 * same press. When the deliverable ties its state setting to the tool, that setting becomes 1 on
 * activation and 0 on a deactivation with a front document.
 */
#include "frame/tool/tool_layer.h"

#include <cstring>

#include "frame/deliverable.h"
#include "frame/host/binding.h"
#include "frame/host/library_state.h"
#include "frame/scope/call_flag.h"
#include "frame/ui/module_resources.h"

namespace ombra::frame {

namespace {

// Bits of the host's modifier-key mask: 0x08 makes the activation persistent, and 0x01 lets the
// tool cursor show over annotations.
constexpr Int32 kModifierKeepActive = 0x08;
constexpr Int32 kModifierOverAnnots = 0x01;
constexpr Int32 kPermissionEdit = 8;

void RunPrefs() {
  if (kDeliverable.runPrefsDialog != nullptr) kDeliverable.runPrefsDialog(nullptr);
}

// Compares the whole mask, not single bits: with kTwoOrTen, a mask of 10 (2 plus the 8 bit) opens
// Preferences, but 3 does not.
bool OpensPrefsOnActivation(Int32 modifiers) {
  if (kDeliverable.tool == nullptr) return false;
  switch (kDeliverable.tool->activationPrefsKeys) {
    case ActivationPrefsKeys::kTwoOrTen:
      return modifiers == 2 || modifiers == 10;
    case ActivationPrefsKeys::kEight:
      return modifiers == 8;
  }
  return false;
}

void SetToolActiveState(Int32 value) {
  if (kDeliverable.tool != nullptr && kDeliverable.tool->stateIsToolActive &&
      kDeliverable.stateSetting != nullptr) {
    *kDeliverable.stateSetting = value;
  }
}

}  // namespace

ToolRecord* OwnToolRecord() { return &Library().toolRecord; }

Bool16 RegisterTool() {
  ToolRecord& record = Library().toolRecord;
  // Zeroing first leaves every callback this function does not set null, such as click and
  // adjustCursor when the deliverable has no tool.
  std::memset(&record, 0, sizeof record);
  record.size = sizeof(ToolRecord);
  record.activate = CallbackOf(&OnToolActivated);
  record.deactivate = CallbackOf(&OnToolDeactivated);
  if (kDeliverable.tool != nullptr) {
    record.click = CallbackOf(kDeliverable.tool->click);
    record.adjustCursor = CallbackOf(kDeliverable.tool->adjustCursor);
  }
  record.type = CallbackOf(&GetToolType);
  record.persistent = CallbackOf(static_cast<Bool16 (*)(ToolRecord*)>(&ReturnTrue));
  record.enabled = CallbackOf(&IsDocEditable);
  record.enabledClientData = 0;
  AcroView::RegisterTool(&record);
  return 1;
}

Bool16 ActivateTool(void*) {
  const bool persistent = (AcroView::GetModifierKeys() & kModifierKeepActive) != 0;
  // The host calls OnToolActivated inside SetActiveTool; when that already
  // opened the Preferences dialog for this press, it is not opened again.
  bool openedOnActivation = false;
  {
    const CallFlag activation(Library().prefsOpenedByActivation, false);
    AcroView::SetActiveTool(OwnToolRecord(), persistent ? 1 : 0);
    openedOnActivation = Library().prefsOpenedByActivation;
  }
  // The modifiers are read again after SetActiveTool returns; an exact mask of 8 opens Preferences
  // here only if activation did not already open it.
  if (kDeliverable.tool != nullptr && kDeliverable.tool->activatePrefsOnEight &&
      AcroView::GetModifierKeys() == 8 && !openedOnActivation) {
    RunPrefs();
  }
  return 1;
}

Bool16 IsDocEditable(void*) {
  const ViewDoc front = AcroView::GetFrontDocument();
  if (front == nullptr) return 0;
  return (PDModel::GetDocPermissions(AcroView::GetDocModel(front)) & kPermissionEdit) != 0 ? 1 : 0;
}

Bool16 IsToolActive(void*) {
  return AcroView::GetFrontDocument() != nullptr && AcroView::GetActiveTool() == OwnToolRecord()
             ? 1
             : 0;
}

void OnToolActivated(ToolRecord*, Bool16) {
  SetToolActiveState(1);
  if (OpensPrefsOnActivation(AcroView::GetModifierKeys())) {
    Library().prefsOpenedByActivation = true;
    RunPrefs();
  }
}

void OnToolDeactivated(ToolRecord*) {
  // With no front document nothing changes, the tool-active flag included
  // (it stays 1 until a deactivation with a document; nothing reads it).
  const ViewDoc front = AcroView::GetFrontDocument();
  if (front == nullptr) return;
  // Only an annotation selection is cleared; any other selection stays when the tool is left.
  if (AcroView::GetSelectionType(front) == Core::AtomFromString("Annotation")) {
    AcroView::ClearSelection(front, 1);
  }
  SetToolActiveState(0);
}

Bool16 ToolAdjustCursor(ToolRecord*, PageView view, Int16 x, Int16 y) {
  // Unless the 0x01 bit is held, the tool gives way over an annotation and answers 0 without
  // setting its cursor.
  if ((AcroView::GetModifierKeys() & kModifierOverAnnots) == 0) {
    Annot annot{};
    if (AcroView::FindAnnotAtPoint(view, x, y, &annot)) return 0;
  }
  AcroView::SetCursor(LoadToolCursor());
  return 1;
}

Atom GetToolType() { return Core::AtomFromString(PlugInName()); }

HCURSOR LoadToolCursor() {
  // With no tool, this is null.
  return kDeliverable.tool != nullptr ? LoadModuleCursor(kDeliverable.tool->cursorId) : nullptr;
}

}  // namespace ombra::frame
