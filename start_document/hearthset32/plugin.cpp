// hearthset32: the descriptor the frame reads and the init procedure.
#include "frame/deliverable.h"
#include "frame/host/binding.h"
#include "frame/host/host_checks.h"
#include "frame/tool/tool_layer.h"
#include "frame/ui/registration.h"
#include "start_document/hearthset32/home_mark_prefs.h"
#include "start_document/hearthset32/home_mark_settings.h"
#include "start_document/hearthset32/mark_command.h"

namespace ombra::hearthset {
namespace {

// Writes the whole record back; the descriptor's writeSettings points here.
void WriteSettings() { WriteHomeMarkSettings(&gHomeMarkSettings); }

// When the product check fails, this answers 0 before reading settings. Otherwise it answers what
// RegisterUserInterface answers.
Bool16 InitHomeMarkPlugIn() {
  if (!frame::CheckProduct()) return 0;
  ReadHomeMarkSettings(&gHomeMarkSettings);
  return frame::RegisterUserInterface();
}

}  // namespace
}  // namespace ombra::hearthset

namespace hs = ombra::hearthset;

// The menu item and the button both run ExecuteMarkCommand and are enabled by IsDocEditable. The
// item's state procedure is ReturnFalse and the button has none. There is no tool entry.
const ombra::frame::Deliverable ombra::frame::kDeliverable = {
    .productName = "Hearthset",
    .word = "hearthset",
    .settingsSection = hs::kHomeMarkSection,
    .init = &hs::InitHomeMarkPlugIn,
    .unload = &ReturnTrue,
    .notificationHook = nullptr,
    .menuBitmapId = 105,
    .buttonBitmapId = 101,
    .buttonHelpText = "Marks a file as a Home Page",
    .registrationOrder = "MABP",
    .commandItem = {&hs::ExecuteMarkCommand, &IsDocEditable, &ReturnFalse},
    .toolbarButton = {&hs::ExecuteMarkCommand, &IsDocEditable, nullptr},
    .stateSetting = &hs::gHomeMarkSettings.state,
    .buttonSetting = &hs::gHomeMarkSettings.button,
    .writeSettings = &hs::WriteSettings,
    .aboutContactId = 1006,
    .aboutDescriptionId = 1007,
    .aboutOtherSmallFontIds = {1, 1002},
    .prefsCheckBoxId = 1013,
    .runPrefsDialog = &hs::RunPrefsDialog,
};
