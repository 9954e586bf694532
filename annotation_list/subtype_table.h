// The subtype table: the distinct annotation subtypes of every document
// counted since the plug-in was loaded, in the order they were first met.
// The Type popup lists it and the type filter stores a position in it
// (`typeChoice` = 3 + position).
//
// Names are kept whole and the table grows: the system's own subtypes
// ("VELK_scribbet", 13 characters) and common ones ("FileAttachment") fit,
// and a 21st subtype takes the next position like any other.
#pragma once

#include <string>
#include <vector>

#include "frame/host/host_api.h"

namespace ombra::glintlist {

class SubtypeTable {
 public:
  // Stores the name at the end unless an equal entry (exact, case counting)
  // exists; the empty name (an annotation without subtype) is not stored.
  void Note(const std::string& name);
  // The entry at a position, or null for a position not in use.
  const char* At(Int32 position) const;
  Int32 Count() const { return static_cast<Int32>(names_.size()); }
  void Clear() { names_.clear(); }

 private:
  std::vector<std::string> names_;
};

// The plug-in's one table (`SubtypeTable`; its count is `SubtypeCount`).
extern SubtypeTable gSubtypeTable;
inline Int32 SubtypeCount() { return gSubtypeTable.Count(); }

}  // namespace ombra::glintlist
