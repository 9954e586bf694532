/*
 * Reads whole files and runs shell commands through popen, gathering everything the command
 * prints.
 */
#include "tests/support/files_and_programs.h"

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace ombra::test {

std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "";
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

CommandRun RunCommand(const std::string& command) {
  CommandRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[4096];
  while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) run.out.append(buffer, n);
  const int status = pclose(pipe);
  // A command ended by a signal gets -1; when popen fails, the status stays -1 and the output
  // stays empty.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

}  // namespace ombra::test
