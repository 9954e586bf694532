// State of the viewer's ui subsystem (see viewer/core/viewer_state.h).
#pragma once

namespace ombra::viewer {

struct UiState {
};

}  // namespace ombra::viewer
