// wirelamp32: the descriptor the frame reads and the init procedure, which
// registers the user interface itself.
#include "frame/deliverable.h"
#include "frame/host/binding.h"
#include "frame/ui/registration.h"
#include "link_outlines/link_display.h"
#include "link_outlines/link_display_prefs_dialog.h"
#include "link_outlines/link_display_settings.h"

namespace ombra::wirelamp {
namespace {

// Adapter to the descriptor's no-argument, no-result shape; the write's answer is dropped.
void WriteSettings() { WriteLinkDisplaySettings(&gLinkDisplaySettings); }

// The init makes the item callbacks itself, then runs the registration steps in the descriptor's
// own order string, so that string decides what is registered. The settings are read first.
Bool16 InitLinkDisplayPlugIn() {
  ReadLinkDisplaySettings(&gLinkDisplaySettings);
  frame::MakeItemCallbacks();
  return frame::RunRegistrationSteps(frame::kDeliverable.registrationOrder);
}

}  // namespace
}  // namespace ombra::wirelamp

namespace wl = ombra::wirelamp;

// The notification hook is set, so the page-drawn handler gets registered through it. The toolbar
// button has no marked procedure; only the menu item shows the shown flag.
const ombra::frame::Deliverable ombra::frame::kDeliverable = {
    .productName = "Wirelamp",
    .word = "wirelamp",
    .settingsSection = wl::kLinkDisplaySection,
    .init = &wl::InitLinkDisplayPlugIn,
    .unload = &ReturnTrue,
    .notificationHook = &wl::RegisterLinkDisplayNotifications,
    .menuBitmapId = 104,
    .buttonBitmapId = 104,
    .buttonHelpText = "Shows invisible links",
    .registrationOrder = "MBAP",
    .commandItem = {&wl::ToggleLinkDisplay, &wl::IsDocOpen, &wl::IsLinkDisplayOn},
    .toolbarButton = {&wl::ToggleLinkDisplay, &wl::IsDocOpen, nullptr},
    .stateSetting = &wl::gLinkDisplaySettings.state,
    .buttonSetting = &wl::gLinkDisplaySettings.button,
    .writeSettings = &wl::WriteSettings,
    .aboutContactId = 1004,
    .aboutDescriptionId = 1005,
    .prefsCheckBoxId = 1013,
    .runPrefsDialog = &wl::RunPrefsDialog,
};
