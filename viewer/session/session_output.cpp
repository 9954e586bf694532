#include "viewer/session/session_output.h"

#include "viewer/core/viewer_state.h"
#include "viewer/session/session_state.h"
#include "viewer/ui/alerts.h"

namespace ombra::viewer {

namespace {

void Install(std::ostream* out) {
  if (out == nullptr) {
    SetShownSink(nullptr);
    return;
  }
  SetShownSink([out](const ShownRecord& record) { *out << "  " << FormatShown(record) << '\n'; });
}

}  // namespace

SessionOutput::SessionOutput(std::ostream& out) : previous_(Session().out) {
  Session().out = &out;
  Install(&out);
}

SessionOutput::~SessionOutput() {
  Session().out = previous_;
  Install(previous_);
}

}  // namespace ombra::viewer
