// clipress32: the descriptor the frame reads and the init procedure.
#include "area_print/area_print_tool.h"
#include "area_print/print_prefs.h"
#include "area_print/print_settings.h"
#include "frame/deliverable.h"
#include "frame/host/binding.h"
#include "frame/host/host_checks.h"
#include "frame/tool/tool_layer.h"
#include "frame/ui/registration.h"

namespace ombra::clipress {
namespace {

// WriteSettings adapts WritePrintSettings to the descriptor's no-argument signature and writes the
// one shared record.
void WriteSettings() { WritePrintSettings(&gPrintSettings); }

// Loading is refused when CheckCanEdit fails. The record is read before registration, so the
// fields the descriptor points into hold stored values once the tool and interface exist.
Bool16 InitPrintPlugIn() {
  if (!frame::CheckCanEdit()) return 0;
  ReadPrintSettings(&gPrintSettings);
  return frame::RegisterToolAndUserInterface();
}

// The click and cursor procedures come from area_print_tool; with cursor id 0 the cursor comes
// from PrintToolAdjustCursor.
constexpr frame::ToolTraits kPrintTool = {
    .click = &PrintAreaClick,
    .adjustCursor = &PrintToolAdjustCursor,
    .cursorId = 0,  // the host's stock cursor, not one of the library's
    .activationPrefsKeys = frame::ActivationPrefsKeys::kEight,
    .activatePrefsOnEight = true,
    .stateIsToolActive = false,
};

}  // namespace
}  // namespace ombra::clipress

namespace cp = ombra::clipress;

// state and button point into gPrintSettings, the same record that WriteSettings and the print
// dialog's OK write, so every writer saves them together.
const ombra::frame::Deliverable ombra::frame::kDeliverable = {
    .productName = "Clipress",
    .word = "clipro",
    .settingsSection = cp::kPrintSection,
    .init = &cp::InitPrintPlugIn,
    .unload = &ReturnTrue,
    .notificationHook = nullptr,
    .menuBitmapId = 104,
    .buttonBitmapId = 101,
    .buttonHelpText = "Prints selected area",
    .registrationOrder = "TMBAP",
    .commandItem = {&ActivateTool, &IsDocEditable, &IsToolActive},
    .toolbarButton = {&ActivateTool, &IsDocEditable, &IsToolActive},
    .stateSetting = &cp::gPrintSettings.state,
    .buttonSetting = &cp::gPrintSettings.button,
    .writeSettings = &cp::WriteSettings,
    .aboutContactId = 1008,
    .aboutDescriptionId = 1009,
    .prefsCheckBoxId = 1013,
    .runPrefsDialog = &cp::RunPrefsDialog,
    .tool = &cp::kPrintTool,
};
