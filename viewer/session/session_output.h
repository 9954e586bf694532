// While a session command runs, everything the host shows the user (alerts,
// notes, reported failures, dialogs and message boxes of the platform) is
// printed to the session's output, indented under the command's echo.
#pragma once

#include <ostream>

namespace ombra::viewer {

class SessionOutput {
 public:
  explicit SessionOutput(std::ostream& out);
  ~SessionOutput();
  SessionOutput(const SessionOutput&) = delete;
  SessionOutput& operator=(const SessionOutput&) = delete;

 private:
  std::ostream* out_;
  std::ostream* previous_;
};

}  // namespace ombra::viewer
