// ombra-viewer run on a session script as a user runs it, for the tests of
// this folder: a scratch folder of the run's own holding the settings folder,
// which the run makes fresh, and the transcript of what the viewer printed.
#pragma once

#include <filesystem>
#include <string>

namespace ombra::test {

// A folder made empty for one run (its settings folder "settings" made in
// it) and removed with everything in it at the end.
class ScratchFolder {
 public:
  explicit ScratchFolder(const std::string& name);
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// What `ombra-viewer --settings-dir SCRATCH/settings --fresh-settings OPTIONS
// SCRIPT` prints, run in the folder `runIn` (the settings folder is named
// "settings" when that is the scratch folder): standard output and standard
// error as they come, then a line "(exit N)" with its exit status.
std::string ViewerTranscript(const std::filesystem::path& runIn, const ScratchFolder& scratch,
                             const std::string& options, const std::string& script);

}  // namespace ombra::test
