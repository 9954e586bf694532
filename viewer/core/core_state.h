// State of the viewer's core subsystem (see viewer/core/viewer_state.h).
#pragma once

namespace ombra::viewer {

struct CoreState {
};

}  // namespace ombra::viewer

namespace ombra::viewer {
// Calls the unload procedure of every loaded plug-in and unloads the
// libraries (viewer/core/plugin_loader.cpp).
void UnloadAllPlugIns();
}  // namespace ombra::viewer
