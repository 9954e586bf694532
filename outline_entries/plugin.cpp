// tabsmith32: the descriptor the frame reads and the init procedure.
#include "frame/deliverable.h"
#include "frame/host/binding.h"
#include "frame/host/host_checks.h"
#include "frame/tool/tool_layer.h"
#include "frame/ui/registration.h"
#include "frame/ui/toolbar_button.h"
#include "outline_entries/bookmark_prefs_dialog.h"
#include "outline_entries/bookmark_settings.h"
#include "outline_entries/outline_command.h"
#include "page_number_links/scan/word_geometry.h"

namespace ombra::tabsmith {
namespace {

// Given to the frame as writeSettings, so the frame saves gBookmarkSettings through it.
void WriteSettings() { WriteBookmarkSettings(&gBookmarkSettings); }

// Answers 0 when the product check fails, without reading settings or registering anything;
// otherwise answers what the user-interface registration answered.
Bool16 InitBookmarkPlugIn() {
  if (!frame::CheckProduct()) return 0;
  ReadBookmarkSettings(&gBookmarkSettings);
  const Bool16 registered = frame::RegisterUserInterface();
  // The reading direction starts at 0; CollectLineStyles replaces it by its vote on each run of
  // the command when the page has words.
  scan::gTextDirection = 0;
  return registered;
}

}  // namespace
}  // namespace ombra::tabsmith

namespace ta = ombra::tabsmith;

// The frame reads this record: IsDocEditable enables both the menu command and the toolbar button,
// and the state and button fields of the settings are handed over by address.
const ombra::frame::Deliverable ombra::frame::kDeliverable = {
    .productName = "Tabsmith",
    .word = "tabsmith",
    .settingsSection = ta::kBookmarkSection,
    .init = &ta::InitBookmarkPlugIn,
    .unload = &ReturnTrue,
    .notificationHook = nullptr,
    .menuBitmapId = 106,
    .buttonBitmapId = 101,
    .buttonHelpText = "Makes bookmarks from selected text",
    .registrationOrder = "MBAP",
    .commandItem = {&ta::CreateBookmarksFromText, &IsDocEditable, &ReturnFalse},
    .toolbarButton = {&ExecuteCommandButton, &IsDocEditable, nullptr},
    .stateSetting = &ta::gBookmarkSettings.state,
    .buttonSetting = &ta::gBookmarkSettings.button,
    .writeSettings = &ta::WriteSettings,
    .aboutContactId = 1013,
    .aboutDescriptionId = 1014,
    .prefsCheckBoxId = 1012,
    .runPrefsDialog = &ta::RunPrefsDialog,
};
