// The text of an annotation's subtype, for every plug-in that compares or
// shows it.
#pragma once

#include "frame/host/host_api.h"

namespace ombra::frame {

// The name of the annotation's subtype ("Text", "VELK_foldnook"), or "" for
// an annotation without /Subtype. The host gives such an annotation the null
// atom, which names no text (Core.StringFromAtom raises for it), so its text
// is never asked for. The text belongs to the host and lives as long as the
// atom. A host error of PDModel.GetAnnotSubtype or Core.StringFromAtom
// passes through to the caller; nothing is held then.
const char* AnnotSubtypeText(Annot annot);

}  // namespace ombra::frame
