#include "page_number_links/link_command.h"

namespace ombra::threadly {

Bool16 CreatePageLinks(void*) { return 0; }

}  // namespace ombra::threadly
