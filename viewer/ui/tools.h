// The host's tools (AcroView.RegisterTool, SetActiveTool, GetActiveTool).
//
// The host keeps the address of every registered ToolRecord; the records
// belong to the plug-ins. The host's own default tool is a "Hand" record of
// the viewer's (no procedures), active at start; the host's Hand item and
// button make it active again through SetActiveTool (host_items.h).
//
// SetActiveTool (tool, persistent) calls, at once and in this order, the
// old tool's deactivate procedure, then the new tool's activate procedure
// with the persistent flag, each through the dispatcher. A null tool makes
// the host's "Hand" tool active. Setting the tool that is already active
// only changes the persistent flag; no procedure runs.
#pragma once

#include <string>
#include <vector>

#include "frame/host/host_api.h"

namespace ombra::viewer {

ToolRecord* HostHandTool();
bool IsHostTool(const ToolRecord* tool);
const std::vector<ToolRecord*>& RegisteredTools();
bool ActiveToolPersistent();

// The tool's name: the text of its type procedure's atom, "Hand" for the
// host's tool, or "" when it has none.
std::string ToolName(ToolRecord* tool);

// Forgets the tools whose procedures belong to an extension that is being
// unloaded (the host's tool becomes active when one of them was).
void ForgetToolsOf(ExtensionId extension);

}  // namespace ombra::viewer
