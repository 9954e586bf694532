// glintlist32's host notifications (the open list following the front
// document and its annotations, and date keeping).
#pragma once

#include "frame/host/host_api.h"

namespace ombra::glintlist {

// The notification hook of the setup record. The handlers are not built
// yet: registers nothing and answers true.
Bool16 RegisterAnnotListNotifications();

}  // namespace ombra::glintlist
