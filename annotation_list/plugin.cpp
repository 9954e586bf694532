// glintlist32: the descriptor the frame reads and the init procedure.
#include "annotation_list/annot_list_prefs.h"
#include "annotation_list/annot_list_settings.h"
#include "annotation_list/list_command.h"
#include "annotation_list/list_module.h"
#include "annotation_list/list_notifications.h"
#include "frame/deliverable.h"
#include "frame/host/binding.h"
#include "frame/host/host_checks.h"
#include "frame/ui/registration.h"

namespace ombra::glintlist {
namespace {

// Gives the settings write the no-argument shape that the descriptor's writeSettings takes.
void WriteSettings() { WriteAnnotListSettings(&gAnnotListSettings); }

Bool16 InitAnnotListPlugIn() {
  // The module is reset before any check, so a failed product or viewer check still leaves it
  // reset; init then answers 0 without reading settings or registering anything.
  ResetListModule();
  if (!frame::CheckProduct()) return 0;
  if (!frame::CheckViewerVersion()) return 0;
  ReadAnnotListSettings(&gAnnotListSettings);
  // The registration's answer becomes init's answer.
  return frame::RegisterUserInterface();
}

}  // namespace
}  // namespace ombra::glintlist

namespace gl = ombra::glintlist;

// Holds the addresses of the settings object's state and button fields rather than their values.
// The menu item and the toolbar button share ExecuteOpenList but have separate enable tests.
const ombra::frame::Deliverable ombra::frame::kDeliverable = {
    .productName = "Glintlist",
    .word = "glintroll",
    .settingsSection = gl::kAnnotListSection,
    .init = &gl::InitAnnotListPlugIn,
    .unload = &gl::UnloadAnnotListPlugIn,
    .notificationHook = &gl::RegisterAnnotListNotifications,
    .menuBitmapId = 113,
    .buttonBitmapId = 113,
    .buttonHelpText = "Shows annotation information",
    .registrationOrder = "MAPB",
    .commandItem = {&gl::ExecuteOpenList, &gl::IsAnnotListMenuEnabled, &ReturnFalse},
    .toolbarButton = {&gl::ExecuteOpenList, &gl::IsAnnotListButtonEnabled, nullptr},
    .stateSetting = &gl::gAnnotListSettings.state,
    .buttonSetting = &gl::gAnnotListSettings.button,
    .writeSettings = &gl::WriteSettings,
    .dialogTextColor = 0xC0C0C0,
    .aboutContactId = 1019,
    .aboutDescriptionId = 1020,
    .prefsCheckBoxId = 1018,
    .runPrefsDialog = &gl::RunPrefsDialog,
};
