// The application object of this plug-in library: constructed when the
// library is loaded, initialised by the platform (InitInstance) before the
// host calls PlugInMain. Compiled directly into every plug-in.
#include "frame/app/plugin_app.h"

namespace ombra::frame {

namespace {
CPlugInApp theApp;
}  // namespace

CPlugInApp& ThePlugInApp() { return theApp; }

}  // namespace ombra::frame
