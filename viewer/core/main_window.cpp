#include "viewer/core/main_window.h"

#include "platform/module.h"
#include "platform/window.h"
#include "viewer/core/core_state.h"
#include "viewer/core/viewer_state.h"

namespace ombra::viewer {

HWND HostMainWindow() {
  HWND& window = Core().mainWindow;
  // The platform's windows go away when it is reset: make a new one then.
  if (window == nullptr || !IsWindow(window)) {
    window = CreateWindowEx(0, "Window", "Acrobat Exchange", WS_OVERLAPPEDWINDOW, 0, 0, 1024, 740,
                            nullptr, nullptr, nullptr, nullptr);
  }
  return window;
}

bool AttachPlatformModule(HINSTANCE instance) { return platform::AttachModule(instance); }

void DetachPlatformModule(HINSTANCE instance) { platform::DetachModule(instance); }

}  // namespace ombra::viewer
