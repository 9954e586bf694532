// scribbet32's annotation handlers: the host draws, selects and moves ink
// marks of both subtypes through them.
#pragma once

#include "frame/host/host_api.h"

namespace ombra::scribbet {

// The last step of the init procedure. The handlers are not built yet:
// registers nothing and answers true.
Bool16 RegisterInkAnnotHandlers();

}  // namespace ombra::scribbet
