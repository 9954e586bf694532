// threadly32: the descriptor the frame reads and the init procedure, which
// registers the user interface itself.
#include "frame/deliverable.h"
#include "frame/host/binding.h"
#include "frame/host/host_checks.h"
#include "frame/tool/tool_layer.h"
#include "frame/ui/registration.h"
#include "frame/ui/toolbar_button.h"
#include "page_number_links/link_command.h"
#include "page_number_links/page_link_prefs_dialog.h"
#include "page_number_links/page_link_settings.h"
#include "page_number_links/scan/word_geometry.h"

namespace ombra::threadly {
namespace {

// Writes the whole global record; the writer's answer is dropped.
void WriteSettings() { WritePageLinkSettings(&gPageLinkSettings); }

Bool16 InitPageLinkPlugIn() {
  // When the product check fails, init answers 0 before any settings are read or anything is
  // registered.
  if (!frame::CheckProduct()) return 0;
  // Read first, so the state and button fields the descriptor points at hold stored values before
  // registration uses them.
  ReadPageLinkSettings(&gPageLinkSettings);
  // Every init sets the scan's text direction back to 0.
  scan::gTextDirection = 0;
  frame::MakeItemCallbacks();
  // The steps run in the order given by the descriptor's registrationOrder string, and their
  // answer is init's answer.
  return frame::RunRegistrationSteps(frame::kDeliverable.registrationOrder);
}

}  // namespace
}  // namespace ombra::threadly

namespace th = ombra::threadly;

// stateSetting and buttonSetting point into gPageLinkSettings, so whatever the frame changes there
// is saved by WriteSettings. Check box 1013 in Preferences is the one that matches the `button`
// field.
const ombra::frame::Deliverable ombra::frame::kDeliverable = {
    .productName = "Threadly",
    .word = "threadly",
    .settingsSection = th::kPageLinkSection,
    .init = &th::InitPageLinkPlugIn,
    .unload = &ReturnTrue,
    .notificationHook = nullptr,
    .menuBitmapId = 106,
    .buttonBitmapId = 101,
    .buttonHelpText = "Makes links from selected text",
    .registrationOrder = "MBAP",
    .commandItem = {&th::CreatePageLinks, &IsDocEditable, &ReturnFalse},
    .toolbarButton = {&ExecuteCommandButton, &IsDocEditable, nullptr},
    .stateSetting = &th::gPageLinkSettings.state,
    .buttonSetting = &th::gPageLinkSettings.button,
    .writeSettings = &th::WriteSettings,
    .aboutContactId = 1013,
    .aboutDescriptionId = 1014,
    .prefsCheckBoxId = 1013,
    .runPrefsDialog = &th::RunPrefsDialog,
};
