#include "start_document/hearthset32/mark_command.h"

namespace ombra::hearthset {

Bool16 ExecuteMarkCommand(void*) { return 0; }

}  // namespace ombra::hearthset
