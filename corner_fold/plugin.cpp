// foldnook32: the descriptor the frame reads and the init procedure.
#include "corner_fold/corner_fold_handlers.h"
#include "corner_fold/corner_fold_prefs_dialog.h"
#include "corner_fold/corner_fold_settings.h"
#include "corner_fold/corner_fold_tool.h"
#include "frame/deliverable.h"
#include "frame/host/binding.h"
#include "frame/host/host_checks.h"
#include "frame/tool/tool_layer.h"
#include "frame/ui/registration.h"

namespace ombra::foldnook {
namespace {

// A procedure with no arguments for the descriptor's writeSettings; it writes the global settings
// that init read.
void WriteSettings() { WriteCornerFoldSettings(&gCornerFoldSettings); }

// Each step returns 0 on failure and skips the rest. The settings are read before the tool and
// interface are registered, and the handler registration runs last; its answer is init's answer.
Bool16 InitToolPlugIn() {
  if (!frame::CheckProduct()) return 0;
  ReadCornerFoldSettings(&gCornerFoldSettings);
  if (!frame::RegisterToolAndUserInterface()) return 0;
  return RegisterCornerFoldHandlers();
}

// The tool record's traits: clicks go to PlaceCornerFold, the cursor uses the frame's shared
// procedure with cursor resource 103, and the prefs activation is set for the eight-key case.
constexpr frame::ToolTraits kCornerFoldTool = {
    .click = &PlaceCornerFold,
    .adjustCursor = &frame::ToolAdjustCursor,
    .cursorId = 103,
    .activationPrefsKeys = frame::ActivationPrefsKeys::kEight,
    .activatePrefsOnEight = true,
    .stateIsToolActive = false,
};

}  // namespace
}  // namespace ombra::foldnook

namespace fo = ombra::foldnook;

// The state and button settings point into gCornerFoldSettings, which InitToolPlugIn fills and
// WriteSettings writes. The command item and the toolbar button share the same activate, enable
// and active-state procedures.
const ombra::frame::Deliverable ombra::frame::kDeliverable = {
    .productName = "Foldnook",
    .word = "foldnook",
    .settingsSection = fo::kCornerFoldSection,
    .init = &fo::InitToolPlugIn,
    .unload = &ReturnTrue,
    .notificationHook = nullptr,
    .menuBitmapId = 105,
    .buttonBitmapId = 101,
    .buttonHelpText = "Marks a page for reference",
    .registrationOrder = "TMABP",
    .commandItem = {&ActivateTool, &IsDocEditable, &IsToolActive},
    .toolbarButton = {&ActivateTool, &IsDocEditable, &IsToolActive},
    .stateSetting = &fo::gCornerFoldSettings.state,
    .buttonSetting = &fo::gCornerFoldSettings.button,
    .writeSettings = &fo::WriteSettings,
    .aboutContactId = 1006,
    .aboutDescriptionId = 1005,
    .prefsCheckBoxId = 1006,
    .runPrefsDialog = &fo::RunPrefsDialog,
    .tool = &fo::kCornerFoldTool,
};
