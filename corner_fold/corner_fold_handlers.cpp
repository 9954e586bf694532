#include "corner_fold/corner_fold_handlers.h"

namespace ombra::foldnook {

Bool16 RegisterCornerFoldHandlers() { return 1; }

}  // namespace ombra::foldnook
