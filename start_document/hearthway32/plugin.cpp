// hearthway32: the descriptor the frame reads and the init procedure.
#include "frame/deliverable.h"
#include "frame/host/binding.h"
#include "frame/ui/registration.h"
#include "start_document/hearthway32/home_button_group.h"
#include "start_document/hearthway32/home_menu_item.h"
#include "start_document/hearthway32/home_tracker.h"
#include "start_document/hearthway32/home_tracker_prefs.h"
#include "start_document/hearthway32/home_tracker_settings.h"

namespace ombra::hearthway {
namespace {

// Gives the frame a no-argument writer for the one global record, which the descriptor's settings
// pointers also refer to.
void WriteSettings() { WriteHomeTrackerSettings(&gHomeTrackerSettings); }

// The init procedure: clears the tracker, reads the record that stateSetting and buttonSetting
// point into, then lets the frame register the menu item and the toolbar entries.
Bool16 InitHomeTrackerPlugIn() {
  // Each run of the host starts with nothing remembered; a `homepath` in
  // the file is not taken over.
  StartWithNothingRemembered();
  ReadHomeTrackerSettings(&gHomeTrackerSettings);
  // Both clears only set the pointer to null and never release it, so nothing the read did leaves
  // a path remembered when the UI is registered.
  StartWithNothingRemembered();
  // Init answers whatever the frame's registration answers.
  return frame::RegisterUserInterface();
}

}  // namespace
}  // namespace ombra::hearthway

namespace hw = ombra::hearthway;

// Descriptor the frame reads. "MABP" orders the registration steps, with M and B bound here to the
// menu item and button-group steps. The menu item and the button share GoHome and IsHomeKnown, and
// only the menu item has a marked procedure (ReturnFalse). buttonSetting points at the record's
// `button` field, which decides whether the button group is placed.
const ombra::frame::Deliverable ombra::frame::kDeliverable = {
    .productName = "Hearthway",
    .word = "hearthway",
    .settingsSection = hw::kHomeTrackerSection,
    .init = &hw::InitHomeTrackerPlugIn,
    .unload = &ReturnTrue,
    .notificationHook = &hw::RegisterHomeTrackerNotifications,
    .menuBitmapId = 105,
    .buttonBitmapId = 101,
    .buttonHelpText = "Returns to last Home Page encountered",
    .registrationOrder = "MABP",
    .commandItem = {&hw::GoHome, &hw::IsHomeKnown, &ReturnFalse},
    .toolbarButton = {&hw::GoHome, &hw::IsHomeKnown, nullptr},
    .menuItemStep = &hw::AddHomeMenuItem,
    .buttonStep = &hw::CreateHomeButtonGroup,
    .toolbarUpdate = &hw::UpdateHomeButtonGroup,
    .stateSetting = &hw::gHomeTrackerSettings.state,
    .buttonSetting = &hw::gHomeTrackerSettings.button,
    .writeSettings = &hw::WriteSettings,
    .aboutContactId = 1005,
    .aboutDescriptionId = 1006,
    .aboutOtherSmallFontIds = {1, 1002},
    .prefsCheckBoxId = 1013,
    .runPrefsDialog = &hw::RunPrefsDialog,
};
