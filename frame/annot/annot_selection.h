// Whether an annotation is the host's current selection, and making it so.
#pragma once

#include "frame/host/host_api.h"

namespace ombra::frame {

// True when the document of `view` has an "Annotation" selection and the
// selected annotation is `annot`. A text selection, or none, answers false.
Bool16 IsAnnotSelected(PageView view, Annot annot);

// Makes the annotation the document's selection of type "Annotation"
// (highlight 1): its two words in an 8-byte block of the host's memory,
// which passes to the host with the selection. Answers false, changing
// nothing, when the host has no memory for the block.
//
// Host errors pass (outside guarded sections only). The block is freed when
// the error came before the host made it the selection; after that (an
// error of a handler told of the selection) the host keeps it.
bool SelectAnnotation(ViewDoc doc, Annot annot);

}  // namespace ombra::frame
