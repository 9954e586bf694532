/*
 * Reads a scenario file one line at a time, dropping blank lines and lines that start with '#'.
 * Each other line goes to the scene, swept or then part, whichever marker came last, after its
 * place marks are replaced by paths. ScenarioFiles lists a folder's .session files in sorted
 * order.
 */
#include "tests/sweep/scenario.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace ombra::sweep {

namespace {

std::string Replaced(std::string text, const std::map<std::string, std::string>& places) {
  for (const auto& [mark, path] : places) {
    // The search resumes after the inserted path, so a path that itself contains the mark is never
    // replaced again.
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + path.size())) {
      text.replace(at, mark.size(), path);
    }
  }
  return text;
}

}  // namespace

Scenario ReadScenario(const std::string& path, const std::map<std::string, std::string>& places) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error(path + ": cannot be read");
  Scenario scenario;
  scenario.name = std::filesystem::path(path).stem().string();
  std::vector<ScriptLine>* part = &scenario.scene;
  bool swept = false;
  std::string text;
  // number counts every physical line, including skipped ones, so each ScriptLine keeps its line
  // number in the file.
  for (int number = 1; std::getline(in, text); ++number) {
    if (!text.empty() && text.back() == '\r') text.pop_back();
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) continue;
    text.erase(0, first);
    // Only a prefix is tested, so "#sweeping" also switches to the swept part.
    if (text.rfind("#sweep", 0) == 0) {
      part = &scenario.swept;
      swept = true;
    } else if (text.rfind("#then", 0) == 0) {
      part = &scenario.then;
    } else if (text[0] != '#') {
      part->push_back({number, Replaced(text, places)});
    }
  }
  if (!swept || scenario.swept.empty()) throw std::runtime_error(path + ": no lines after #sweep");
  return scenario;
}

std::vector<std::string> ScenarioFiles(const std::string& folder) {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ".session") files.push_back(entry.path().string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace ombra::sweep
