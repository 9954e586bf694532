#include "outline_entries/outline_command.h"

namespace ombra::tabsmith {

Bool16 CreateBookmarksFromText(void*) { return 0; }

}  // namespace ombra::tabsmith
