#include "citation_notes/citation_command.h"

namespace ombra::citelet {

Bool16 CopyFootnote(void*) { return 0; }

Bool16 IsTextSelection(void*) { return 0; }

Bool16 IsFootnoteButtonEnabled(void*) { return 0; }

Bool16 RegisterFootnoteNotifications() { return 1; }

}  // namespace ombra::citelet
