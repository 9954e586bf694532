#include "viewer/core/viewer_state.h"

#include "platform/modeless.h"
#include "viewer/core/callbacks.h"
#include "viewer/core/core_state.h"
#include "viewer/doc/doc_state.h"
#include "viewer/session/session_state.h"
#include "viewer/ui/ui_state.h"
#include "viewer/view/view_state.h"

namespace ombra::viewer {

namespace {

struct ViewerState {
  // Declared in the order of their dependencies.
  std::unique_ptr<CoreState> core;
  std::unique_ptr<UiState> ui;
  std::unique_ptr<DocState> docs;
  std::unique_ptr<ViewState> views;
  std::unique_ptr<SessionState> session;

  ViewerState() { Make(); }
  ViewerState(const ViewerState&) = delete;
  ViewerState& operator=(const ViewerState&) = delete;
  ~ViewerState() { Drop(); }

  // The subsystems' constructors make empty states, each after the ones it
  // depends on; what needs another subsystem (the host's menus and toolbar
  // need atoms) is built once all of them exist and are reachable.
  void Make() {
    core = std::make_unique<CoreState>();
    ui = std::make_unique<UiState>();
    docs = std::make_unique<DocState>();
    views = std::make_unique<ViewState>();
    session = std::make_unique<SessionState>();
    // A host error in plug-in code that a window message runs is reported
    // as a failing host callback is.
    platform::SetMessageGuard(&DispatchToPlugIn);
  }

  // Each subsystem goes while the ones it depends on are still there (a
  // selection gives its block back to the host's memory, for example).
  void Drop() {
    // The guard needs the state: the windows closed while it goes (the main
    // window with the core) get their last messages plainly.
    platform::SetMessageGuard(nullptr);
    session.reset();
    views.reset();
    docs.reset();
    ui.reset();
    core.reset();
  }
};

// Makes the state on first use. The state is destroyed at exit, before the
// statics made earlier: those of the PDF library are made first for that.
std::unique_ptr<ViewerState>& Holder() {
  [[maybe_unused]] static const bool libraryFirst = (MakePdfLibraryStatics(), true);
  static std::unique_ptr<ViewerState> state;
  if (!state) {
    state = std::make_unique<ViewerState>();
    state->ui->BuildHostUi();
  }
  return state;
}

// The state LeaveViewerStateAtExit took from the holder: never destroyed,
// and still reachable (a leak checker at exit finds nothing lost).
ViewerState* leftAtExit = nullptr;

ViewerState& State() { return leftAtExit != nullptr ? *leftAtExit : *Holder(); }

}  // namespace

CoreState& Core() { return *State().core; }
UiState& Ui() { return *State().ui; }
DocState& Docs() { return *State().docs; }
ViewState& Views() { return *State().views; }
SessionState& Session() { return *State().session; }

void ResetViewer() {
  UnloadAllPlugIns();
  // The old state is taken apart while it is still the one the accessors
  // reach, then the new one is made in its place.
  ViewerState& state = State();
  state.Drop();
  state.Make();
  state.ui->BuildHostUi();
}

void LeaveViewerStateAtExit() {
  if (leftAtExit == nullptr) leftAtExit = Holder().release();
}

}  // namespace ombra::viewer
