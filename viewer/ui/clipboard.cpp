/*
 * Lets a session make the clipboard look held open by another program: a window made here and kept
 * in UiState opens the clipboard, and other openers then fail until it is closed. It also
 * registers the `dump clipboard` command, which prints the clipboard's text.
 */
#include "viewer/ui/clipboard.h"

#include <string>

#include "platform/clipboard.h"
#include "platform/scripted_user.h"
#include "platform/window.h"
#include "viewer/core/viewer_state.h"
#include "viewer/doc/text_encoding.h"
#include "viewer/session/commands.h"
#include "viewer/ui/ui_state.h"

namespace ombra::viewer {

namespace {

// The other program's window, made on first use and again after the
// platform was reset.
HWND OtherProgramWindow() {
  // A reference into UiState, so a newly made window is stored for later calls.
  HWND& window = Ui().otherProgramWindow;
  // IsWindow catches a stored handle whose window no longer exists after a platform reset.
  if (window == nullptr || !IsWindow(window)) {
    window = CreateWindowEx(0, "Window", "Another program", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200,
                            nullptr, nullptr, nullptr, nullptr);
  }
  return window;
}

}  // namespace

void SetClipboardHeldByOtherProgram(bool held) {
  if (held) {
    // If anyone already has the clipboard open, nothing changes.
    if (GetOpenClipboardWindow() == nullptr) OpenClipboard(OtherProgramWindow());
    return;
  }
  // Only closes when this module's window is the holder, so a plug-in's open clipboard is left
  // alone.
  if (ClipboardHeldByOtherProgram()) CloseClipboard();
}

bool ClipboardHeldByOtherProgram() {
  const HWND window = Ui().otherProgramWindow;
  // False when a plug-in, rather than the made window, holds the clipboard.
  return window != nullptr && GetOpenClipboardWindow() == window;
}

namespace {

const CommandRegistrar kDumpClipboard{{"dump clipboard", "dump clipboard", {0, 0},
    "prints the clipboard's text (CF_TEXT) with C escapes, or empty",
    [](const CommandArgs&, CommandContext& c) {
      // No text gives "clipboard: empty"; otherwise the text is printed through TranscriptQuoted.
      if (!platform::ClipboardHasText()) {
        c.out << "clipboard: empty\n";
        return;
      }
      c.out << "clipboard: " << TranscriptQuoted(platform::ClipboardText()) << '\n';
    }}};

}  // namespace

}  // namespace ombra::viewer
