#include "ink_marks/ink_annot_handlers.h"

namespace ombra::scribbet {

Bool16 RegisterInkAnnotHandlers() { return 1; }

}  // namespace ombra::scribbet
