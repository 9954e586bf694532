/*
 * Turns a level into a placement relative to the entry made last, and carries that placement out
 * through the host's outline calls. Made then records the new last entry with its level and depth.
 * Made works out PlaceFor again, so Add and Made must see the same state, with nothing made
 * between them.
 */
#include "outline_entries/outline_nesting.h"

namespace ombra::tabsmith {

Placement OutlineNesting::PlaceFor(Int16 level) const {
  if (level <= 1 || lastDepth_ == 0) return {Placement::kChildOfRoot, 0};
  if (level > lastLevel_) return {Placement::kChildOfLast, 0};
  // Example: last is at level 4 and depth 3, and the new level is 2. The climb is 2, which is less
  // than 3, so the entry becomes a sibling of last's grandparent, at depth 1.
  const Int32 climb = lastLevel_ - level;
  if (climb >= lastDepth_) return {Placement::kChildOfRoot, 0};
  return {Placement::kSiblingUp, climb};
}

Bookmark OutlineNesting::Add(Doc document, Int16 level, const char* title) const {
  const Placement place = PlaceFor(level);
  switch (place.kind) {
    case Placement::kChildOfRoot:
      return PDModel::AddNewChildBookmark(PDModel::GetRootBookmark(document), title);
    case Placement::kChildOfLast:
      return PDModel::AddNewChildBookmark(last_, title);
    case Placement::kSiblingUp: {
      Bookmark entry = last_;
      for (Int32 step = 0; step < place.climb; ++step) entry = PDModel::GetParentBookmark(entry);
      return PDModel::AddNewSiblingBookmark(entry, title);
    }
  }
  return Bookmark{0, 0};
}

void OutlineNesting::Made(Bookmark entry, Int16 level) {
  const Placement place = PlaceFor(level);
  switch (place.kind) {
    case Placement::kChildOfRoot:
      lastDepth_ = 1;
      break;
    case Placement::kChildOfLast:
      lastDepth_ += 1;
      break;
    case Placement::kSiblingUp:
      lastDepth_ -= place.climb;
      break;
  }
  last_ = entry;
  lastLevel_ = level;
}

}  // namespace ombra::tabsmith
