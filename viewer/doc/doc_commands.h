// What the document commands share with other commands.
#pragma once

#include <string>

#include "frame/host/host_api.h"

namespace ombra::viewer {

// The open document with a 1-based number of the opening order (as
// `documents` lists them); a script error names `what` otherwise.
ViewDoc NumberedDocument(const std::string& text, const char* what);

}  // namespace ombra::viewer
