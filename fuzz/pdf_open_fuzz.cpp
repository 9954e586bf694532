// Fuzz target: opening a PDF in the viewer from bytes, then what the
// plug-ins read of it: pages, every annotation and its keys, the outline,
// the information, the words of the first page, and a save to a temporary
// file. A refused file is fine; a crash, a hang or a leak is not.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/setup.h"
#include "viewer/core/viewer_state.h"
#include "viewer/session/script_runner.h"

namespace {

const std::string& Folder() {
  static const std::string folder = [] {
    std::string pattern = "/tmp/ombra-fuzz-pdf-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) __builtin_trap();
    ombra::viewer::ResetViewer();
    platform::ResetForTest();
    platform::SetSettingsFolder(pattern);
    return pattern;
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input = Folder() + "/input.pdf";
  {
    std::ofstream out(input, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  std::ostringstream out;
  std::ostringstream err;
  for (const std::string& line :
       {"open \"" + input + "\"", std::string("dump info"), std::string("dump annotations"),
        std::string("dump outline --dests"), std::string("dump words 1"), std::string("dump annot 1 0"),
        "save \"" + Folder() + "/saved.pdf\"", std::string("close")}) {
    ombra::viewer::RunScriptLine(line, out, err);
  }
  ombra::viewer::ResetViewer();
  platform::ResetForTest();
  platform::SetSettingsFolder(Folder());
  return 0;
}
