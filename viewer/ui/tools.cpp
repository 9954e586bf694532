/*
 * Keeps the addresses of plug-in tool records in the ui state, in registration order, beside the
 * host's own Hand record, which never enters that list. SetActiveTool switches the active tool,
 * running the old tool's deactivate procedure and then the new tool's activate procedure through
 * the dispatcher. ForgetToolsOf drops the tools of an unloading extension and falls back to the
 * Hand tool when one of them was active.
 */
#include "viewer/ui/tools.h"

#include <algorithm>

#include "viewer/core/atoms.h"
#include "viewer/core/callbacks.h"
#include "viewer/core/host_error.h"
#include "viewer/core/op_impls.h"
#include "viewer/core/viewer_state.h"
#include "viewer/ui/ui_state.h"

namespace ombra::viewer {

namespace {

// Records are compared by address, so a record registered twice is kept only once.
bool IsRegistered(const ToolRecord* tool) {
  const auto& tools = Ui().tools;
  return std::find(tools.begin(), tools.end(), tool) != tools.end();
}

// "tool 2": the tool's place among the registered ones (its type procedure
// is not called for a label).
std::string ToolLabel(ToolRecord* tool) {
  // The position is 1-based: the first registered tool is "tool 1".
  const auto& tools = Ui().tools;
  const auto at = std::find(tools.begin(), tools.end(), tool);
  return "tool " + std::to_string(at - tools.begin() + 1);
}

bool BelongsTo(const ToolRecord* tool, ExtensionId extension) {
  // A tool belongs to the extension when any non-zero procedure word came from it, so a tool with
  // no procedures belongs to none and is never forgotten.
  for (Callback c : {tool->activate, tool->deactivate, tool->click, tool->adjustCursor, tool->type,
                     tool->persistent, tool->enabled}) {
    if (c != 0 && CallbackExtension(c) == extension) return true;
  }
  return false;
}

}  // namespace

ToolRecord* HostHandTool() { return &Ui().handTool; }
bool IsHostTool(const ToolRecord* tool) { return tool == &Ui().handTool; }
const std::vector<ToolRecord*>& RegisteredTools() { return Ui().tools; }
bool ActiveToolPersistent() { return Ui().activeToolPersistent; }

std::string ToolName(ToolRecord* tool) {
  if (tool == nullptr) return "";
  if (IsHostTool(tool)) return "Hand";
  auto type = CallbackAs<ToolTypeProc>(tool->type);
  if (type == nullptr) return "";
  Atom atom = kNullAtom;
  // A failing type procedure gives an empty name, as does an atom without text.
  if (!Dispatch("the type procedure of a tool", [&] { atom = type(); })) return "";
  const char* text = AtomText(atom);
  return text ? text : "";
}

void ForgetToolsOf(ExtensionId extension) {
  UiState& ui = Ui();
  // The active tool is swapped before the erase so it never points at a record about to leave the
  // list. No deactivate procedure runs on this path.
  if (ui.activeTool != nullptr && !IsHostTool(ui.activeTool) && BelongsTo(ui.activeTool, extension)) {
    ui.activeTool = &ui.handTool;
    ui.activeToolPersistent = false;
  }
  std::erase_if(ui.tools, [&](ToolRecord* tool) { return BelongsTo(tool, extension); });
}

namespace impl::AcroView {

void RegisterTool(ToolRecord* tool) {
  if (tool == nullptr) RaiseHostError(kErrBadArgument, "AcroView.RegisterTool: no tool record");
  // The record's own size must cover the whole viewer struct, since every procedure word is read
  // from that record.
  if (tool->size < sizeof(ToolRecord)) {
    RaiseHostError(kErrBadArgument, "AcroView.RegisterTool: the record is smaller than a tool record");
  }
  if (!IsRegistered(tool)) Ui().tools.push_back(tool);
}

ToolRecord* GetActiveTool() { return Ui().activeTool; }

void SetActiveTool(ToolRecord* tool, Bool16 persistent) {
  UiState& ui = Ui();
  if (tool == nullptr) tool = &ui.handTool;
  // The Hand tool is accepted without registration; any other record not in the list raises an
  // error.
  if (!IsHostTool(tool) && !IsRegistered(tool)) {
    RaiseHostError(kErrBadArgument, "AcroView.SetActiveTool: the tool is not registered");
  }
  if (tool == ui.activeTool) {
    ui.activeToolPersistent = persistent != 0;
    return;
  }
  ToolRecord* old = ui.activeTool;
  if (old != nullptr && !IsHostTool(old)) {
    if (auto deactivate = CallbackAs<ToolDeactivateProc>(old->deactivate)) {
      Dispatch("the deactivate procedure of " + ToolLabel(old), [&] { deactivate(old); });
    }
  }
  // The procedures may have changed the tools: the new tool becomes active
  // as asked all the same.
  Ui().activeTool = tool;
  Ui().activeToolPersistent = persistent != 0;
  if (!IsHostTool(tool)) {
    if (auto activate = CallbackAs<ToolActivateProc>(tool->activate)) {
      // The activate procedure gets the caller's raw persistent value, while the stored flag is
      // normalised to a bool.
      Dispatch("the activate procedure of " + ToolLabel(tool), [&] { activate(tool, persistent); });
    }
  }
}

}  // namespace impl::AcroView

}  // namespace ombra::viewer
