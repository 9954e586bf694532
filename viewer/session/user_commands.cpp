// Session commands that answer for the scripted user of the platform: the
// next modal dialog, message box, popup menu and file dialog.
#include <string>
#include <vector>

#include "platform/file_dialog.h"
#include "platform/menu.h"
#include "platform/scripted_user.h"
#include "viewer/session/commands.h"

namespace ombra::viewer {

namespace {

const CommandRegistrar kAnswer{{"answer", "answer STEP[; STEP...]", {1, kAnyCount},
    "queues the scripted user's steps for the next modal dialog",
    [](const CommandArgs&, CommandContext& c) {
      // The steps are taken from the raw rest of the line, not from the split words, so quoted
      // texts and ';' separators reach DialogStepsArg as written; the count {1, kAnyCount} only
      // makes sure there is a word.
      platform::QueueDialogAnswer(DialogStepsArg(c.rest, "answer"));
    }}};

const CommandRegistrar kMessageBoxAnswer{{"messagebox-answer", "messagebox-answer BUTTON", {1, 1},
    "queues the button (OK, Cancel, Yes, No, ... or its number) pressed at the next message box",
    [](const CommandArgs& args, CommandContext&) {
      // A button name is tried first; 0 from ParseButtonName means the word is no known name, and
      // then it must be a number from 1 to 7, so "4" is queued and "8" is a script error.
      int button = platform::ParseButtonName(args[0]);
      if (button == 0) {
        button = static_cast<int>(ParseIntArg(args[0], "messagebox-answer", 1, 7));
      }
      platform::QueueMessageBoxAnswer(button);
    }}};

const CommandRegistrar kPopupAnswer{{"popup-answer", "popup-answer ID|none", {1, 1},
    "queues the item picked in the next popup menu, or none to dismiss it",
    [](const CommandArgs& args, CommandContext&) {
      // 0 is what is queued for none, which is why real item ids start at 1.
      if (args[0] == "none") {
        platform::QueuePopupAnswer(0);
        return;
      }
      const long id = ParseIntArg(args[0], "popup-answer");
      // Ids outside 1..65535 are refused before the cast to UINT, so a negative number cannot wrap
      // round to a large id.
      if (id < 1 || id > 65535) throw ScriptError("popup-answer: no item id " + args[0]);
      platform::QueuePopupAnswer(static_cast<UINT>(id));
    }}};

const CommandRegistrar kFileAnswer{{"file-answer", "file-answer PATH|Cancel", {1, 1},
    "queues the path given in the next file dialog, or Cancel",
    [](const CommandArgs& args, CommandContext&) {
      // Only the exact word Cancel dismisses the dialog; any other word, "cancel" included, is
      // queued as a path.
      if (args[0] == "Cancel") {
        platform::QueueFileAnswer(std::nullopt);
      } else {
        platform::QueueFileAnswer(args[0]);
      }
    }}};

}  // namespace

}  // namespace ombra::viewer
