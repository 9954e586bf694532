// scribbet32: the descriptor the frame reads and the init procedure.
#include "frame/deliverable.h"
#include "frame/host/binding.h"
#include "frame/host/host_checks.h"
#include "frame/tool/tool_layer.h"
#include "frame/ui/registration.h"
#include "ink_marks/ink_annot_handlers.h"
#include "ink_marks/ink_capture_tool.h"
#include "ink_marks/ink_prefs_dialog.h"
#include "ink_marks/ink_settings.h"

namespace ombra::scribbet {
namespace {

// Adapter to the descriptor's no-argument, no-result shape; the write's answer is dropped.
void WriteSettings() { WriteInkSettings(&gInkSettings); }

// Settings are read before the tool and interface are registered; a failing check or registration
// answers 0 and skips the steps after it.
Bool16 InitToolPlugIn() {
  if (!frame::CheckProduct()) return 0;
  ReadInkSettings(&gInkSettings);
  if (!frame::RegisterToolAndUserInterface()) return 0;
  return RegisterInkAnnotHandlers();
}

// A click on the page runs CaptureInkStroke, the cursor is resource 103, and the state setting
// serves as the tool-active flag.
constexpr frame::ToolTraits kInkTool = {
    .click = &CaptureInkStroke,
    .adjustCursor = &frame::ToolAdjustCursor,
    .cursorId = 103,
    .activationPrefsKeys = frame::ActivationPrefsKeys::kTwoOrTen,
    .activatePrefsOnEight = false,
    .stateIsToolActive = true,
};

}  // namespace
}  // namespace ombra::scribbet

namespace sc = ombra::scribbet;

// stateSetting and buttonSetting point into gInkSettings, so flags the frame changes there are the
// ones WriteSettings saves.
const ombra::frame::Deliverable ombra::frame::kDeliverable = {
    .productName = "Scribbet",
    .word = "scribbet",
    .settingsSection = sc::kInkSection,
    .init = &sc::InitToolPlugIn,
    .unload = &ReturnTrue,
    .notificationHook = nullptr,
    .menuBitmapId = 107,
    .buttonBitmapId = 101,
    .buttonHelpText = "Adds non-printing marks",
    .registrationOrder = "TMBAP",
    .commandItem = {&ActivateTool, &IsDocEditable, &IsToolActive},
    .toolbarButton = {&ActivateTool, &IsDocEditable, &IsToolActive},
    .stateSetting = &sc::gInkSettings.state,
    .buttonSetting = &sc::gInkSettings.button,
    .writeSettings = &sc::WriteSettings,
    .aboutContactId = 1015,
    .aboutDescriptionId = 1006,
    .prefsCheckBoxId = 1013,
    .runPrefsDialog = &sc::RunPrefsDialog,
    .tool = &sc::kInkTool,
};
