// Where a new outline entry goes. A scan places each entry relative to the
// entry it made last (`last`), by its level and the level n of last:
// - level 1, or no entry made yet in this scan: a child of the root;
// - level = n: a sibling of last;
// - level > n: a child of last (one step deeper, however much larger);
// - level < n: the parent of last is taken n - level times, and the entry
//   becomes a sibling of the entry reached. A climb never goes past the
//   root's children: where it would reach the root (the root has no
//   siblings), the entry becomes a child of the root.
// Levels are positions in the style table, not depths: an entry whose
// style is not in the table (its first ordinary word starts no line) gets
// level 1 whatever its place. So levels 1, 3, 2 put the 3 under the 1 and
// the 2 one step up from the 3: beside the 1, at the top. On the libtasn1
// manual's contents page the chapters are 1 (their first word follows the
// chapter number), their sections 3, and the appendix and index lines,
// which start at the chapters' edge, 2: they stand beside the chapters, as
// in the manual's own outline.
//
// Levels 1, 2, 2, 1, 3 give: a child of the root; its child; a sibling of
// that; a new child of the root; a child of that one. A first entry of
// level 3 and then one of level 2 are both children of the root: the 2's
// one step up from a child of the root reaches the root.
//
// n is the level of the entry last names. An entry the host did not make
// (its destination or action was not valid, or the host answered no entry)
// changes neither last nor n. Were n the level of that entry, levels 1, 2
// (not made), 2 would make the second 2 a sibling of last, the 1, at the top
// level, where it belongs under the 1 as its first child.
//
// The host gives no depth, so the depth of last is kept here (1 for a child
// of the root): a climb of that many steps or more reaches the root.
#pragma once

#include "frame/host/host_api.h"

namespace ombra::tabsmith {

// Where an entry goes, as the host is asked for it.
struct Placement {
  enum Kind : Int32 {
    kChildOfRoot,  // PDModel.AddNewChildBookmark of the root
    kChildOfLast,  // PDModel.AddNewChildBookmark of last
    kSiblingUp,    // PDModel.GetParentBookmark `climb` times from last, then
                   // PDModel.AddNewSiblingBookmark of the entry reached
  };
  Kind kind;
  Int32 climb;  // kSiblingUp only; 0: a sibling of last
};

class OutlineNesting {
 public:
  // Where a new entry of `level` (1 or more) goes.
  Placement PlaceFor(Int16 level) const;

  // Adds an outline entry titled `title` of `level` in `document`'s outline
  // where PlaceFor puts it; answers what the host answered (possibly not a
  // valid entry). Host errors pass through; nothing here changes then.
  Bookmark Add(Doc document, Int16 level, const char* title) const;

  // The entry of `level` that Add made is complete: it becomes last (with
  // the depth of the place Add chose, so nothing may be made in between).
  void Made(Bookmark entry, Int16 level);

 private:
  Bookmark last_{};
  Int16 lastLevel_ = 0;
  Int32 lastDepth_ = 0;  // 0: no entry made yet
};

}  // namespace ombra::tabsmith
