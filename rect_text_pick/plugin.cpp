// lassora32: the descriptor the frame reads and the init procedure.
#include "frame/deliverable.h"
#include "frame/host/binding.h"
#include "frame/tool/tool_layer.h"
#include "frame/ui/registration.h"
#include "rect_text_pick/select_prefs.h"
#include "rect_text_pick/select_settings.h"
#include "rect_text_pick/select_text_tool.h"

namespace ombra::lassora {
namespace {

// Writes the whole record back; the descriptor's writeSettings points here.
void WriteSettings() { WriteSelectSettings(&gSelectSettings); }

// Settings are read first, so the fields the descriptor points at hold their stored values when
// registration runs. Answers 1 only when registration answers non-zero.
Bool16 InitSelectPlugIn() {
  ReadSelectSettings(&gSelectSettings);
  return frame::RegisterToolAndUserInterface() != 0 ? 1 : 0;
}

// Clicks go to SelectTextInRect, and the cursor is set through frame::ToolAdjustCursor.
constexpr frame::ToolTraits kSelectTool = {
    .click = &SelectTextInRect,
    .adjustCursor = &frame::ToolAdjustCursor,
    .cursorId = 103,
    .activationPrefsKeys = frame::ActivationPrefsKeys::kTwoOrTen,
    .activatePrefsOnEight = true,
    .stateIsToolActive = false,
};

}  // namespace
}  // namespace ombra::lassora

namespace la = ombra::lassora;

// The menu item and the toolbar button share the same activate, enable and state procedures, and
// the descriptor's tool entry points at kSelectTool.
const ombra::frame::Deliverable ombra::frame::kDeliverable = {
    .productName = "Lassora",
    .word = "lassora",
    .settingsSection = la::kSelectSection,
    .init = &la::InitSelectPlugIn,
    .unload = &ReturnTrue,
    .notificationHook = nullptr,
    .menuBitmapId = 110,
    .buttonBitmapId = 101,
    .buttonHelpText = "Selects text within a rectangle",
    .registrationOrder = "TMBAP",
    .commandItem = {&ActivateTool, &IsDocEditable, &IsToolActive},
    .toolbarButton = {&ActivateTool, &IsDocEditable, &IsToolActive},
    .stateSetting = &la::gSelectSettings.state,
    .buttonSetting = &la::gSelectSettings.button,
    .writeSettings = &la::WriteSettings,
    .aboutContactId = 1003,
    .aboutDescriptionId = 1004,
    .prefsCheckBoxId = 1002,
    .runPrefsDialog = &la::RunPrefsDialog,
    .tool = &la::kSelectTool,
};
