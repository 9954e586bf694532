// The function tables that the viewer hands to plug-ins.
#pragma once

#include <vector>

#include "frame/host/host_api.h"

namespace ombra::viewer {

// The procedures of one table, indexed by selector; entries without an
// operation are null.
const std::vector<GenericProc>& TableProcs(TableId table);

// True when a plug-in frame is on top of the exception-frame stack, so a
// failing operation must resume there (see host_error.h).
bool PlugInFrameOnTop();

// Resumes at the top plug-in frame with the error code; never returns.
[[noreturn]] void ResumeAtTopFrame(std::int32_t code);

}  // namespace ombra::viewer
