// Test support: a file's bytes, and a program run as a shell command, as
// tests read what the viewer wrote and run ombra-viewer, qpdf and the like.
#pragma once

#include <string>

namespace ombra::test {

// The whole file, byte for byte; "" when it cannot be read.
std::string ReadFileBytes(const std::string& path);

// A shell command run to its end: its exit status (-1 when it did not exit
// normally or could not be started) and its standard output (add 2>&1 to the
// command for the error output too).
struct CommandRun {
  int status = -1;
  std::string out;
};
CommandRun RunCommand(const std::string& command);

}  // namespace ombra::test
