// `dump file PATH`: what a plug-in wrote to a file, byte for byte.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

#include "platform/scripted_user.h"
#include "viewer/doc/text_encoding.h"
#include "viewer/session/commands.h"

namespace ombra::viewer {

namespace {

// The file's bytes, one transcript line per line of the file (each with its
// line end), Windows-1252 shown as UTF-8, control bytes escaped.
const CommandRegistrar kDumpFile{{"dump file", "dump file PATH", {1, 1},
    "prints a file's size and its bytes, a line at a time, with C escapes",
    [](const CommandArgs& args, CommandContext& c) {
      std::error_code ec;
      if (std::filesystem::is_directory(args[0], ec)) {
        throw ScriptError("dump file: cannot read \"" + args[0] + "\": it is a folder");
      }
      std::ifstream in(args[0], std::ios::binary);
      if (!in) throw ScriptError("dump file: cannot read " + args[0]);
      std::stringstream bytes;
      bytes << in.rdbuf();
      const std::string text = bytes.str();
      c.out << "file: " << text.size() << " bytes\n";
      std::size_t start = 0;
      while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        end = end == std::string::npos ? text.size() : end + 1;
        c.out << "  " << TranscriptQuoted(text.substr(start, end - start)) << '\n';
        start = end;
      }
    }}};

}  // namespace

}  // namespace ombra::viewer
