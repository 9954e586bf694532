// Resources of this plug-in library, loaded by number with its module
// instance handle.
#pragma once

#include "platform/handles.h"

namespace ombra::frame {

// Null when the resource does not load.
HBITMAP LoadModuleBitmap(int id);
HCURSOR LoadModuleCursor(int id);

}  // namespace ombra::frame
