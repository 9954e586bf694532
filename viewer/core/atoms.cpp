/*
 * Gives each distinct name a numbered atom, keeps its text, and maps names back to atoms. Atoms
 * are handed out in order of first use, and none is ever dropped. The operations behind
 * Core.AtomFromString, LookUpAtom and StringFromAtom sit on top of these three lookups.
 */
#include "viewer/core/atoms.h"

#include <limits>
#include <string>

#include "viewer/core/core_state.h"
#include "viewer/core/host_error.h"
#include "viewer/core/op_impls.h"
#include "viewer/core/viewer_state.h"

namespace ombra::viewer {

Atom AtomOf(std::string_view name) {
  CoreState& core = Core();
  auto found = core.atoms.find(std::string(name));
  if (found != core.atoms.end()) return found->second;
  // Atoms run from 1 up to the largest Atom value. Once that many names exist, a new name raises a
  // host error instead of wrapping.
  if (core.atomTexts.size() >= std::numeric_limits<Atom>::max()) {
    RaiseHostError(kErrNoMemory, "the host has no atom left for \"" + std::string(name) + "\"");
  }
  core.atomTexts.emplace_back(name);
  // The atom is the new count of texts. The first name gets atom 1, and its text sits at index 0.
  const Atom atom = static_cast<Atom>(core.atomTexts.size());
  core.atoms.emplace(core.atomTexts.back(), atom);
  return atom;
}

Atom FindAtom(std::string_view name) {
  const CoreState& core = Core();
  auto found = core.atoms.find(std::string(name));
  return found == core.atoms.end() ? kNullAtom : found->second;
}

const char* AtomText(Atom atom) {
  const CoreState& core = Core();
  // Appending to the deque never moves older texts, so a returned pointer stays usable after later
  // names are added.
  if (atom == kNullAtom || atom > core.atomTexts.size()) return nullptr;
  return core.atomTexts[atom - 1].c_str();
}

namespace impl::Core {

Atom AtomFromString(const char* name) {
  if (name == nullptr) RaiseHostError(kErrBadArgument, "Core.AtomFromString: no name");
  return AtomOf(name);
}

Bool16 LookUpAtom(const char* name, Atom* out) {
  if (name == nullptr) RaiseHostError(kErrBadArgument, "Core.LookUpAtom: no name");
  const Atom atom = FindAtom(name);
  // A missing name still writes kNullAtom when out is given. Passing null for out only asks
  // whether the name exists.
  if (out != nullptr) *out = atom;
  return atom != kNullAtom;
}

const char* StringFromAtom(Atom atom) {
  const char* text = AtomText(atom);
  if (text == nullptr) {
    RaiseHostError(kErrBadArgument, "Core.StringFromAtom: " + std::to_string(atom) +
                                        " is not an atom");
  }
  return text;
}

}  // namespace impl::Core

}  // namespace ombra::viewer
