// Fuzz target: a session-script line as the runner takes it apart: the
// tokenizer, then every argument through the number readers, and the text
// as dialog steps (the `answer` command's argument).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/scripted_user.h"
#include "platform/whole_numbers.h"
#include "viewer/session/commands.h"
#include "viewer/session/script_runner.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string line(reinterpret_cast<const char*>(data), size);
  try {
    for (const std::string& word : ombra::viewer::SplitCommandLine(line)) {
      const platform::WholeNumber number = platform::ParseWholeNumber(word, INT32_MIN, INT32_MAX);
      if (number.ok && (number.value < INT32_MIN || number.value > INT32_MAX)) __builtin_trap();
      try {
        ombra::viewer::ParseIntArg(word, "n", 1, INT32_MAX);
      } catch (const ombra::viewer::ScriptError&) {
      }
      try {
        ombra::viewer::ParseNumberArg(word, "x");
      } catch (const ombra::viewer::ScriptError&) {
      }
    }
  } catch (const ombra::viewer::ScriptError&) {
  }
  std::vector<platform::DialogStep> steps;
  std::string error;
  platform::ParseDialogSteps(line, &steps, &error);
  return 0;
}
