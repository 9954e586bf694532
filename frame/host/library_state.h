// The per-load state of the frame inside one plug-in library: the binding
// kept by PlugInMain and the handshake, the callback handles made for the
// host, the toolbar button and the tool record. One instance per library
// (each .api has its own copy); a new handshake starts it afresh, so a
// library bound to a new host instance never uses handles of the old one.
#pragma once

#include <cstddef>
#include <vector>

#include "frame/host/host_api.h"
#include "platform/handles.h"

namespace ombra::frame {

struct LibraryState {
  // Binding (PlugInMain, HandshakeWithHost).
  HWND hostMainWindow = nullptr;
  HINSTANCE moduleInstance = nullptr;
  ExtensionId extensionId = 0;
  UInt32 tableVersions[kTableCount] = {};
  bool bound = false;

  // Callback handles made once per procedure (CallbackOf); as many as the
  // library has procedures.
  struct CallbackEntry {
    GenericProc proc;
    Callback handle;
  };
  std::vector<CallbackEntry> callbacks;

  // The toolbar button, once made (null until then).
  ToolButton toolbarButton = nullptr;

  // The tool record handed to AcroView.RegisterTool (tool deliverables).
  ToolRecord toolRecord = {};
  // Set when OnToolActivated opened the Preferences dialog, so that the
  // ActivateTool that caused the activation does not open it again; false
  // outside that ActivateTool's SetActiveTool (frame/scope/call_flag.h).
  bool prefsOpenedByActivation = false;
};

LibraryState& Library();

// Forgets everything but the host data record's handles (a new handshake).
void ResetLibraryStateForHandshake();

}  // namespace ombra::frame
