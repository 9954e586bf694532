// The annotation-tool layer of the four tool deliverables: the ToolRecord
// handed to the host and the procedures the items and the host call.
#pragma once

#include "frame/host/host_api.h"
#include "platform/handles.h"

namespace ombra::frame {

// Fills this deliverable's ToolRecord (44 bytes, zero-filled first) and
// registers it (AcroView.RegisterTool); answers true.
Bool16 RegisterTool();

// This deliverable's ToolRecord (the host keeps its address).
ToolRecord* OwnToolRecord();

// Execute procedure of the items: makes the tool active (persistent when
// the modifier bit 0x08 is set); modifier value exactly 8 then opens the
// Preferences dialog where the deliverable asks for it, once.
Bool16 ActivateTool(void* clientData);

// Enabled procedure: a front document whose permissions have the bit 8.
Bool16 IsDocEditable(void* clientData);

// Marked procedure: a front document and this deliverable's tool active.
Bool16 IsToolActive(void* clientData);

// The host's activate and deactivate calls.
void OnToolActivated(ToolRecord* tool, Bool16 persistent);
void OnToolDeactivated(ToolRecord* tool);

// The tool's cursor over a page: false over an annotation (unless modifier
// bit 0x01), else the tool cursor and true.
Bool16 ToolAdjustCursor(ToolRecord* tool, PageView view, Int16 x, Int16 y);

// The tool name atom ("VELK_" + word).
Atom GetToolType();

// The library's tool cursor (kDeliverable.tool->cursorId).
HCURSOR LoadToolCursor();

}  // namespace ombra::frame
