/*
 * Keeps the distinct subtype names in the order they were first met, so a stored position stays
 * valid until Clear is called.
 */
#include "annotation_list/subtype_table.h"

#include <algorithm>

namespace ombra::glintlist {

SubtypeTable gSubtypeTable;

void SubtypeTable::Note(const std::string& name) {
  if (name.empty()) return;
  // A linear search keeps duplicates out.
  if (std::find(names_.begin(), names_.end(), name) != names_.end()) return;
  names_.push_back(name);
}

const char* SubtypeTable::At(Int32 position) const {
  if (position < 0 || position >= Count()) return nullptr;
  return names_[static_cast<std::size_t>(position)].c_str();
}

}  // namespace ombra::glintlist
