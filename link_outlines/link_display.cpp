#include "link_outlines/link_display.h"

#include "link_outlines/link_display_settings.h"

namespace ombra::wirelamp {

Bool16 ToggleLinkDisplay(void*) { return 0; }

Bool16 IsDocOpen(void*) { return AcroView::GetFrontDocument() != nullptr ? 1 : 0; }

Bool16 IsLinkDisplayOn(void*) { return gLinkDisplaySettings.state != 0 ? 1 : 0; }

Bool16 RegisterLinkDisplayNotifications() { return 1; }

}  // namespace ombra::wirelamp
