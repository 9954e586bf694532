// foldnook32's annotation handlers: the host draws and selects folded
// corners through them.
#pragma once

#include "frame/host/host_api.h"

namespace ombra::foldnook {

// The last step of the init procedure. The handlers are not built yet:
// registers nothing and answers true.
Bool16 RegisterCornerFoldHandlers();

}  // namespace ombra::foldnook
