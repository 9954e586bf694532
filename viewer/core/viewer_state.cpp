#include "viewer/core/viewer_state.h"

#include "viewer/core/core_state.h"
#include "viewer/doc/doc_state.h"
#include "viewer/session/session_state.h"
#include "viewer/ui/ui_state.h"
#include "viewer/view/view_state.h"

namespace ombra::viewer {

namespace {

struct ViewerState {
  // Declared in the order of their dependencies; destroyed in reverse.
  std::unique_ptr<CoreState> core = std::make_unique<CoreState>();
  std::unique_ptr<UiState> ui = std::make_unique<UiState>();
  std::unique_ptr<DocState> docs = std::make_unique<DocState>();
  std::unique_ptr<ViewState> views = std::make_unique<ViewState>();
  std::unique_ptr<SessionState> session = std::make_unique<SessionState>();
};

// Makes the state on first use. The subsystems' constructors make empty
// states; what needs another subsystem (the host's menus and toolbar need
// atoms) is built once all of them exist.
std::unique_ptr<ViewerState>& Holder() {
  static std::unique_ptr<ViewerState> state;
  if (!state) {
    state = std::make_unique<ViewerState>();
    state->ui->BuildHostUi();
  }
  return state;
}

}  // namespace

CoreState& Core() { return *Holder()->core; }
UiState& Ui() { return *Holder()->ui; }
DocState& Docs() { return *Holder()->docs; }
ViewState& Views() { return *Holder()->views; }
SessionState& Session() { return *Holder()->session; }

void ResetViewer() {
  UnloadAllPlugIns();
  // The old state is gone before the new one is made.
  Holder().reset();
  Holder();
}

}  // namespace ombra::viewer
