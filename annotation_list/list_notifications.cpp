#include "annotation_list/list_notifications.h"

namespace ombra::glintlist {

Bool16 RegisterAnnotListNotifications() { return 1; }

}  // namespace ombra::glintlist
