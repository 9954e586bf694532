// A sweep scenario: a session script for ombra-viewer in three parts.
//
//   # what the scenario does (comment lines)
//   open @sample                         the scene: run once, never swept
//   menu Extensions/Ombra/Scribbet
//   #sweep
//   stroke 100,100 110,104 125,110       swept: each host call of these
//   #then                                lines fails in turn
//   stroke 300,300 320,310               run after them: must work whatever
//                                        the swept lines left
//
// "@sample", "@bzip2" and "@notes" in a line stand for the sample document,
// the bzip2 manual and a document of 260 notes. Every run starts in a
// folder of its own with a fresh settings file, so relative paths in a line
// (file-answer list.txt, host print-dir printed) name files of that run
// only.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace ombra::sweep {

struct ScriptLine {
  int number = 0;    // in the scenario file, 1-based
  std::string text;  // with @sample, @bzip2 and @notes replaced
};

struct Scenario {
  std::string name;  // the file name without ".session"
  std::vector<ScriptLine> scene;
  std::vector<ScriptLine> swept;
  std::vector<ScriptLine> then;
};

// Reads a scenario file; `places` maps "@sample" and the like to paths.
// Throws std::runtime_error naming the file for a file that cannot be read
// or that has no "#sweep" part.
Scenario ReadScenario(const std::string& path, const std::map<std::string, std::string>& places);

// The scenario files of a folder (NAME.session), in name order.
std::vector<std::string> ScenarioFiles(const std::string& folder);

}  // namespace ombra::sweep
