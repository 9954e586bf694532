// citelet32: the descriptor the frame reads and the init procedure.
#include "citation_notes/citation_command.h"
#include "citation_notes/footnote_prefs_dialog.h"
#include "citation_notes/footnote_settings.h"
#include "frame/deliverable.h"
#include "frame/host/binding.h"
#include "frame/ui/registration.h"

namespace ombra::citelet {
namespace {

// The frame's writeSettings hook saves the whole record, including the type that OK in the
// Preferences dialog stored in choice. Its answer is dropped.
void WriteSettings() { WriteFootnoteSettings(&gFootnoteSettings); }

// Settings are read before the interface is registered, since the descriptor points the frame at
// gFootnoteSettings.state and .button. Registration's answer becomes the init's answer.
Bool16 InitFootnotePlugIn() {
  ReadFootnoteSettings(&gFootnoteSettings);
  return frame::RegisterUserInterface();
}

}  // namespace
}  // namespace ombra::citelet

namespace ci = ombra::citelet;

// The command item and the toolbar button both run CopyFootnote. The item is enabled by
// IsTextSelection and the button by IsFootnoteButtonEnabled. The menu and the button share bitmap
// 104.
const ombra::frame::Deliverable ombra::frame::kDeliverable = {
    .productName = "Citelet",
    .word = "citelet",
    .settingsSection = ci::kFootnoteSection,
    .init = &ci::InitFootnotePlugIn,
    .unload = &ReturnTrue,
    .notificationHook = &ci::RegisterFootnoteNotifications,
    .menuBitmapId = 104,
    .buttonBitmapId = 104,
    .buttonHelpText = "Creates footnotes from selected text",
    .registrationOrder = "MAPB",
    .commandItem = {&ci::CopyFootnote, &ci::IsTextSelection, &ReturnFalse},
    .toolbarButton = {&ci::CopyFootnote, &ci::IsFootnoteButtonEnabled, nullptr},
    .stateSetting = &ci::gFootnoteSettings.state,
    .buttonSetting = &ci::gFootnoteSettings.button,
    .writeSettings = &ci::WriteSettings,
    .aboutContactId = 1006,
    .aboutDescriptionId = 1007,
    .prefsCheckBoxId = 1013,
    .runPrefsDialog = &ci::RunPrefsDialog,
};
