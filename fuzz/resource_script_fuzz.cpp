// Fuzz target: the resource-script parser of ombra-rc and the platform. The
// input is the script; files it includes or names are looked up in a small
// in-memory folder (one header).
#include <cstddef>
#include <cstdint>
#include <string>

#include "resource_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto load = [&text](const std::string& name, std::string* contents) {
    if (name == "fuzz.rc") {
      *contents = text;
      return true;
    }
    if (name == "resource.h") {
      *contents = "#define IDD_ONE 101\n#define IDC_EDIT 1000\n";
      return true;
    }
    return false;
  };
  platform::rc::Script script;
  std::string error;
  platform::rc::ParseScript("fuzz.rc", load, &script, &error);
  return 0;
}
