// The viewer's state, in one place.
//
// Each subsystem of the viewer keeps its state in a struct of its own,
// declared in that subsystem's header and reached through its accessor here.
// ResetViewer() drops all of it (unloading plug-ins first), so every test
// starts from a fresh viewer.
#pragma once

#include <memory>

namespace ombra::viewer {

struct CoreState;     // viewer/core: atoms, callbacks, frames, tables, plug-ins, host settings
struct UiState;       // viewer/ui: menus, toolbar, alerts, tools, notifications
struct DocState;      // viewer/doc: open documents and their objects
struct ViewState;     // viewer/view: page views, input, selections, words
struct SessionState;  // viewer/session: script runner

CoreState& Core();
UiState& Ui();
DocState& Docs();
ViewState& Views();
SessionState& Session();

// Unloads every plug-in, closes every document and forgets all state.
void ResetViewer();

// For a process about to end (ombra-viewer's main, after the session): the
// state stays as it is until the process ends, and the system takes its
// memory back whole, instead of each object being taken apart at exit (a
// large open document's objects took as long to destroy as the command that
// ran on it). The accessors reach the same state until the end.
void LeaveViewerStateAtExit();

}  // namespace ombra::viewer
