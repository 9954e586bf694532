/*
 * Builds the host's menubar and toolbar, then makes its Hand tool active.
 */
#include "viewer/ui/ui_state.h"

namespace ombra::viewer {

UiState::UiState() = default;
UiState::~UiState() = default;

void UiState::BuildHostUi() {
  BuildMenubar();
  BuildToolbar();
  handTool.size = sizeof(ToolRecord);
  activeTool = &handTool;
}

}  // namespace ombra::viewer
