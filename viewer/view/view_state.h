// State of the viewer's view subsystem (see viewer/core/viewer_state.h).
#pragma once

namespace ombra::viewer {

struct ViewState {
};

}  // namespace ombra::viewer
