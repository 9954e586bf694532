// Where a new outline entry goes. The scan keeps the path of the entries it
// made, each with its level: a new entry becomes the last child of the
// nearest entry on the path with a lower level, or of the outline's root
// when there is none. An entry the host did not make (its destination or
// action was not valid) stays off the path, so it moves no later entry.
//
// Levels 1, 2, 2, 1, 3 give: a child of the root; its child; a sibling of
// that; a new child of the root; a child of that one. Levels 1, 3, 2 put the
// 2 under the 1, beside the 3. A first entry of level 3 and then one of
// level 2 are both children of the root.
#pragma once

#include <vector>

#include "frame/host/host_api.h"

namespace ombra::tabsmith {

class NestingPath {
 public:
  // The entry a new entry of `level` becomes the last child of; *underRoot
  // is true (and the answer unset) when that is the root.
  Bookmark ParentFor(Int16 level, bool* underRoot) const;

  // An entry of `level` was made: entries of that level or deeper leave the
  // path, and it becomes the path's end.
  void Made(Bookmark entry, Int16 level);

 private:
  struct Step {
    Bookmark entry;
    Int16 level;
  };
  std::vector<Step> steps_;
};

}  // namespace ombra::tabsmith
