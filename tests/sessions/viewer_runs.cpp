/*
 * Runs ombra-viewer as a separate shell command against a scratch folder of its own. ScratchFolder
 * clears and makes the folder and its "settings" subfolder before the run and deletes it when
 * destroyed. ViewerTranscript builds the command line, merges error output into standard output
 * and appends the exit status.
 */
#include "tests/sessions/viewer_runs.h"

#include <unistd.h>

#include "tests/support/files_and_programs.h"

namespace ombra::test {

namespace fs = std::filesystem;

// The process id in the name keeps test processes that run at the same time and use the same name
// in separate folders.
ScratchFolder::ScratchFolder(const std::string& name)
    : path_(fs::temp_directory_path() / ("ombra-" + name + "-" + std::to_string(::getpid()))) {
  // Clears anything left by an earlier run that had the same name and process id, so the run
  // starts from an empty folder.
  fs::remove_all(path_);
  fs::create_directories(path_ / "settings");
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

std::string ViewerTranscript(const fs::path& runIn, const ScratchFolder& scratch, const std::string& options,
                             const std::string& script) {
  // Named from the folder it runs in when it can be, as a user names it.
  const fs::path settings = runIn == scratch.Path() ? fs::path("settings") : scratch.Path() / "settings";
  // Because of 2>&1 the transcript keeps standard output and error output in the order the viewer
  // wrote them.
  const CommandRun run =
      RunCommand("cd '" + runIn.string() + "' && " + std::string(OMBRA_BUILD_DIR) + "/bin/ombra-viewer --settings-dir " +
                 settings.string() + " --fresh-settings " + options + " " + script + " 2>&1");
  return run.out + "(exit " + std::to_string(run.status) + ")\n";
}

}  // namespace ombra::test
