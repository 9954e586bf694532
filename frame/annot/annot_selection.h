// Whether an annotation is the host's current selection.
#pragma once

#include "frame/host/host_api.h"

namespace ombra::frame {

// True when the document of `view` has an "Annotation" selection and the
// selected annotation is `annot`. A text selection, or none, answers false.
Bool16 IsAnnotSelected(PageView view, Annot annot);

}  // namespace ombra::frame
