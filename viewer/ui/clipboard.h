// The clipboard as the viewer's user sees it: the clipboard is the
// platform's (platform/clipboard.h); the host's main window owns it when a
// plug-in opens it. Another program may hold it open (`host clipboard-held
// 1`), so that OpenClipboard fails for everybody else until it lets go.
#pragma once

namespace ombra::viewer {

// Opens the clipboard for a window of "another program" (true), or closes
// it again when that window holds it (false). Holding it while someone
// else has it open changes nothing.
void SetClipboardHeldByOtherProgram(bool held);
bool ClipboardHeldByOtherProgram();

}  // namespace ombra::viewer
