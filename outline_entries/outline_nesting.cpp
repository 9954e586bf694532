#include "outline_entries/outline_nesting.h"

namespace ombra::tabsmith {

Bookmark NestingPath::ParentFor(Int16 level, bool* underRoot) const {
  for (auto step = steps_.rbegin(); step != steps_.rend(); ++step) {
    if (step->level < level) {
      *underRoot = false;
      return step->entry;
    }
  }
  *underRoot = true;
  return Bookmark{0, 0};
}

void NestingPath::Made(Bookmark entry, Int16 level) {
  while (!steps_.empty() && steps_.back().level >= level) steps_.pop_back();
  steps_.push_back(Step{entry, level});
}

}  // namespace ombra::tabsmith
