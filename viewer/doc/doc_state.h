// State of the viewer's doc subsystem (see viewer/core/viewer_state.h).
#pragma once

namespace ombra::viewer {

struct DocState {
};

}  // namespace ombra::viewer
