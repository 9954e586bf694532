// The host's atoms: 16-bit identifiers of names (Core.AtomFromString).
#pragma once

#include <string_view>

#include "frame/host/host_api.h"

namespace ombra::viewer {

// The atom of a name, made when new.
Atom AtomOf(std::string_view name);
// The atom of a name when it exists, else kNullAtom; never makes one.
Atom FindAtom(std::string_view name);
// The text of an atom, owned by the viewer; null for an unknown atom.
const char* AtomText(Atom atom);

}  // namespace ombra::viewer
