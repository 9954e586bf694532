// What the document commands share with other commands.
#pragma once

#include <string>

#include "frame/host/host_api.h"
#include "viewer/core/host_error.h"
#include "viewer/session/commands.h"

namespace ombra::viewer {

// The open document with a 1-based number of the opening order (as
// `documents` lists them); a script error names `what` otherwise.
ViewDoc NumberedDocument(const std::string& text, const char* what);

// The document a leading `--doc N` names (NumberedDocument, its errors
// naming `what`, e.g. "dump annot --doc"), taken off the arguments; null when
// the command names none (it then works on the front document). A command
// that takes the option registers kAfterDocOption, so that RunCommand has
// checked that "--doc" comes with its number.
ViewDoc TakeDocOption(CommandArgs& args, const char* what);

// Runs f; a host error of the document layer becomes a script error with
// its text.
template <class F>
void Reporting(F&& f) {
  try {
    f();
  } catch (const HostError& e) {
    throw ScriptError(e.what());
  }
}

}  // namespace ombra::viewer
