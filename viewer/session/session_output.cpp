#include "viewer/session/session_output.h"

#include "platform/scripted_user.h"
#include "viewer/core/viewer_state.h"
#include "viewer/session/session_state.h"
#include "viewer/ui/alerts.h"
#include "viewer/doc/text_encoding.h"

namespace ombra::viewer {

namespace {

// The platform's transcript lines (dialogs, message boxes) since the last
// time, indented under the command. Their texts are the plug-ins' and their
// resources' (Windows-1252); they are printed as UTF-8.
void PrintTranscript(std::ostream& out) {
  for (const std::string& line : platform::TakeTranscriptLines()) out << "  " << Cp1252ToUtf8(line) << '\n';
}

void Install(std::ostream* out) {
  if (out == nullptr) {
    SetShownSink(nullptr);
    return;
  }
  SetShownSink([out](const ShownRecord& record) {
    // What the platform showed before the alert comes first.
    PrintTranscript(*out);
    *out << "  " << FormatShown(record) << '\n';
  });
}

}  // namespace

SessionOutput::SessionOutput(std::ostream& out) : out_(&out), previous_(Session().out) {
  PrintTranscript(out);  // nothing of an earlier time belongs to this command
  Session().out = &out;
  Install(&out);
}

SessionOutput::~SessionOutput() {
  PrintTranscript(*out_);
  Session().out = previous_;
  Install(previous_);
}

}  // namespace ombra::viewer
