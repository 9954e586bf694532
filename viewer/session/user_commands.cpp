// Session commands that answer for the scripted user of the platform: the
// next modal dialog and the next message box.
#include <string>
#include <vector>

#include "platform/scripted_user.h"
#include "viewer/session/commands.h"

namespace ombra::viewer {

namespace {

const CommandRegistrar kAnswer{{"answer", "answer STEP[; STEP...]",
    "queues the scripted user's steps for the next modal dialog",
    [](const CommandArgs& args, CommandContext& c) {
      if (args.empty()) throw ScriptError("usage: answer STEP[; STEP...]");
      std::vector<platform::DialogStep> steps;
      std::string error;
      if (!platform::ParseDialogSteps(c.rest, &steps, &error)) throw ScriptError("answer: " + error);
      platform::QueueDialogAnswer(std::move(steps));
    }}};

const CommandRegistrar kMessageBoxAnswer{{"messagebox-answer", "messagebox-answer BUTTON",
    "queues the button (OK, Cancel, Yes, No, ... or its number) pressed at the next message box",
    [](const CommandArgs& args, CommandContext&) {
      ExpectArgs(args, 1, 1, "messagebox-answer BUTTON");
      int button = platform::ParseButtonName(args[0]);
      if (button == 0) {
        button = static_cast<int>(ParseIntArg(args[0], "messagebox-answer", 1, 7));
      }
      platform::QueueMessageBoxAnswer(button);
    }}};

}  // namespace

}  // namespace ombra::viewer
