// State of the viewer's session subsystem (see viewer/core/viewer_state.h):
// the script being run.
#pragma once

#include <ostream>
#include <string>

namespace ombra::viewer {

struct SessionState {
  std::string scriptName;
  int line = 0;
  std::ostream* out = nullptr;  // where the running command prints
  bool quit = false;            // `quit` ran: the rest of the script is skipped
  int errors = 0;
};

}  // namespace ombra::viewer
