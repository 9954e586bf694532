// State of the viewer's session subsystem (see viewer/core/viewer_state.h).
#pragma once

namespace ombra::viewer {

struct SessionState {
};

}  // namespace ombra::viewer
