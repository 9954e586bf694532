#include "viewer/ui/ui_state.h"

namespace ombra::viewer {

UiState::UiState() {
  BuildMenubar();
  BuildToolbar();
  handTool.size = sizeof(ToolRecord);
  activeTool = &handTool;
}

UiState::~UiState() = default;

}  // namespace ombra::viewer
