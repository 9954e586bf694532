// PDModel operations on the outline (bookmarks): a tree of dictionaries
// linked by /First /Last /Next /Prev /Parent, with /Count kept right.
#include <algorithm>
#include <set>
#include <vector>

#include "viewer/core/host_error.h"
#include "viewer/core/op_impls.h"
#include "viewer/doc/cos_table.h"
#include "viewer/doc/document.h"
#include "viewer/doc/text_encoding.h"

namespace ombra::viewer {

namespace {

// Outline nodes followed at most, upward or along a sibling chain, before a
// damaged outline is given up on.
constexpr int kMaxOutlineSteps = 100000;

bool SameObject(QPDFObjectHandle a, QPDFObjectHandle b) {
  if (!a.isInitialized() || !b.isInitialized()) return false;
  if (a.isIndirect() != b.isIndirect()) return false;
  return a.isIndirect() ? a.getObjGen() == b.getObjGen() : a.isSameObjectAs(b);
}

bool IsRoot(Document& doc, QPDFObjectHandle node) {
  return SameObject(node, doc.pdf->getRoot().getKey("/Outlines")) ||
         SameObject(node, doc.pendingOutlineRoot);
}

struct Node {
  Document* doc = nullptr;
  QPDFObjectHandle dict;
  bool root = false;
};

// A valid outline node: the root, or an entry with a parent.
bool NodeOf(Bookmark bookmark, Node& out) {
  CosValue v = Resolve(AsCosObj(bookmark));
  if (v.doc == nullptr || !v.obj.isDictionary()) return false;
  out.doc = v.doc;
  out.dict = v.obj;
  out.root = IsRoot(*v.doc, v.obj);
  return out.root || v.obj.getKey("/Parent").isDictionary();
}

Node RequireNode(Bookmark bookmark, const char* what) {
  Node node;
  if (!NodeOf(bookmark, node)) RaiseHostError(kErrBadArgument, std::string(what) + ": not a valid bookmark");
  return node;
}

// The pending root joins the catalog once it gets an entry.
void AttachRoot(Document& doc, QPDFObjectHandle root) {
  if (SameObject(root, doc.pendingOutlineRoot)) {
    doc.pdf->getRoot().replaceKey("/Outlines", root);
    doc.pendingOutlineRoot = QPDFObjectHandle();
  }
}

// Whether `last` is the entry this document's last append to the parent
// left at the end of the parent's chain (Document::outlineEnds), still the
// parent's child and still without a /Next. Whatever else a /Last names
// (an entry inside the chain, one taken out, the end of a second chain that
// /First never leads to) may look the part where it stands, so only this
// entry is taken on trust.
bool IsKnownEnd(Document& doc, QPDFObjectHandle parent, QPDFObjectHandle last) {
  if (!parent.isIndirect() || !last.isIndirect() || !last.isDictionary()) return false;
  const auto known = doc.outlineEnds.find(parent.getObjGen());
  return known != doc.outlineEnds.end() && known->second == last.getObjGen() &&
         SameObject(last.getKey("/Parent"), parent) && !last.hasKey("/Next");
}

void RememberEnd(Document& doc, QPDFObjectHandle parent, QPDFObjectHandle entry) {
  if (parent.isIndirect()) doc.outlineEnds[parent.getObjGen()] = entry.getObjGen();
}

// The last entry of the chain that readers follow: from /First along /Next
// up to an entry without a /Next, or whose /Next leads back into the chain
// (a loop). The parent's /Last when it is the end an append left
// (IsKnownEnd: adding entry after entry then walks the chain once, however
// long it is); otherwise the chain is walked. The null object when the
// parent has no /First.
QPDFObjectHandle LastChild(Document& doc, QPDFObjectHandle parent) {
  QPDFObjectHandle last = parent.getKey("/Last");
  if (IsKnownEnd(doc, parent, last)) return last;
  QPDFObjectHandle node = parent.getKey("/First");
  if (!node.isDictionary()) return QPDFObjectHandle::newNull();
  std::set<QPDFObjGen> seen;
  if (node.isIndirect()) seen.insert(node.getObjGen());
  for (int steps = 0; steps < kMaxOutlineSteps; ++steps) {
    QPDFObjectHandle next = node.getKey("/Next");
    if (!next.isDictionary()) break;
    if (next.isIndirect() && !seen.insert(next.getObjGen()).second) break;
    node = next;
  }
  return node;
}

// An entry's /Count, 0 when it has none; a count past what a document can
// hold is taken at that bound, so that no sum overflows.
long long CountOf(QPDFObjectHandle node) {
  constexpr long long kMaxCount = 0x7FFFFFFF;
  QPDFObjectHandle c = node.getKey("/Count");
  return c.isInteger() ? std::clamp(c.getIntValue(), -kMaxCount, kMaxCount) : 0;
}

// `change` more visible entries below `node` (fewer when negative): the
// counts of its open ancestors follow, up to the root or the first closed
// one, whose hidden count follows instead. No count goes past zero.
void CountEntries(Document& doc, QPDFObjectHandle node, long long change) {
  std::set<QPDFObjGen> seen;
  for (int steps = 0; steps < kMaxOutlineSteps && node.isDictionary(); ++steps) {
    if (node.isIndirect() && !seen.insert(node.getObjGen()).second) return;
    const long long count = CountOf(node);
    if (IsRoot(doc, node)) {
      node.replaceKey("/Count", QPDFObjectHandle::newInteger(std::max((count < 0 ? -count : count) + change, 0LL)));
      return;
    }
    if (count < 0) {  // closed: its hidden count follows, nothing above sees it
      node.replaceKey("/Count", QPDFObjectHandle::newInteger(std::min(count - change, 0LL)));
      return;
    }
    node.replaceKey("/Count", QPDFObjectHandle::newInteger(std::max(count + change, 0LL)));
    node = node.getKey("/Parent");
  }
}

// Where an entry stands in its parent's chain (from /First along /Next): the
// entry before it (null for the first) and the one after it (null for the
// last, and when its /Next leads back into the chain, a loop). `found` is
// false when the chain does not reach the entry.
struct ChainPlace {
  bool found = false;
  QPDFObjectHandle prev = QPDFObjectHandle::newNull();
  QPDFObjectHandle next = QPDFObjectHandle::newNull();
};

ChainPlace PlaceInChain(QPDFObjectHandle parent, QPDFObjectHandle entry) {
  ChainPlace place;
  std::set<QPDFObjGen> seen;
  QPDFObjectHandle node = parent.getKey("/First");
  for (int steps = 0; steps < kMaxOutlineSteps && node.isDictionary(); ++steps) {
    if (node.isIndirect() && !seen.insert(node.getObjGen()).second) return place;
    if (SameObject(node, entry)) {
      place.found = true;
      QPDFObjectHandle next = node.getKey("/Next");
      if (next.isDictionary() && !(next.isIndirect() && seen.count(next.getObjGen()) > 0)) place.next = next;
      return place;
    }
    place.prev = node;
    node = node.getKey("/Next");
  }
  return place;
}

// The entry and the entries below it leave the outline: none of them has a
// parent any more, so no handle of theirs is valid (NodeOf). Only the
// entries whose /Parent names the entry they hang from are touched.
void DetachSubtree(QPDFObjectHandle entry) {
  std::vector<QPDFObjectHandle> below{entry};
  std::set<QPDFObjGen> seen;
  if (entry.isIndirect()) seen.insert(entry.getObjGen());
  for (std::size_t i = 0; i < below.size() && i < static_cast<std::size_t>(kMaxOutlineSteps); ++i) {
    QPDFObjectHandle parent = below[i];
    for (QPDFObjectHandle child = parent.getKey("/First"); child.isDictionary(); child = child.getKey("/Next")) {
      if (child.isIndirect() && !seen.insert(child.getObjGen()).second) break;
      if (!SameObject(child.getKey("/Parent"), parent)) break;
      below.push_back(child);
    }
  }
  for (std::size_t i = 1; i < below.size(); ++i) below[i].removeKey("/Parent");
  entry.removeKey("/Parent");
  entry.removeKey("/Prev");
  entry.removeKey("/Next");
}

QPDFObjectHandle NewEntry(Document& doc, QPDFObjectHandle parent, const char* title) {
  QPDFObjectHandle entry = QPDFObjectHandle::newDictionary();
  entry.replaceKey("/Title", TextStringFrom1252(title != nullptr ? title : ""));
  entry.replaceKey("/Parent", parent);
  return NewIndirectObject(doc, entry);
}

}  // namespace

namespace impl::PDModel {

Bookmark GetRootBookmark(Doc docHandle) {
  Document& doc = DocumentOf(docHandle, "GetRootBookmark");
  QPDFObjectHandle outlines = doc.pdf->getRoot().getKey("/Outlines");
  if (!outlines.isDictionary()) {
    if (!doc.pendingOutlineRoot.isInitialized()) {
      QPDFObjectHandle root = QPDFObjectHandle::newDictionary();
      root.replaceKey("/Type", QPDFObjectHandle::newName("/Outlines"));
      root.replaceKey("/Count", QPDFObjectHandle::newInteger(0));
      doc.pendingOutlineRoot = NewIndirectObject(doc, root);
    }
    outlines = doc.pendingOutlineRoot;
  }
  return FromCosObj<Bookmark>(WordsOf(doc, outlines));
}

Bookmark AddNewChildBookmark(Bookmark parentHandle, const char* title) {
  Node parent = RequireNode(parentHandle, "AddNewChildBookmark");
  Document& doc = *parent.doc;
  QPDFObjectHandle entry = NewEntry(doc, parent.dict, title);
  QPDFObjectHandle last = LastChild(doc, parent.dict);
  if (last.isDictionary()) {
    // The last entry's /Next is absent, or closes a loop back to an entry
    // that stays reachable: no entry of the chain is cut off.
    last.replaceKey("/Next", entry);
    entry.replaceKey("/Prev", last);
  } else {
    parent.dict.replaceKey("/First", entry);
  }
  parent.dict.replaceKey("/Last", entry);
  RememberEnd(doc, parent.dict, entry);
  if (parent.root) AttachRoot(doc, parent.dict);
  CountEntries(doc, parent.dict, 1);
  doc.MarkModified();
  return FromCosObj<Bookmark>(WordsOf(doc, entry));
}

Bookmark AddNewSiblingBookmark(Bookmark siblingHandle, const char* title) {
  Node sibling = RequireNode(siblingHandle, "AddNewSiblingBookmark");
  // The root has no siblings: no entry is made.
  if (sibling.root) return Bookmark{0, 0};
  Document& doc = *sibling.doc;
  QPDFObjectHandle parent = sibling.dict.getKey("/Parent");
  QPDFObjectHandle entry = NewEntry(doc, parent, title);
  QPDFObjectHandle next = sibling.dict.getKey("/Next");
  // After the known end of the chain, the new entry is its end.
  const bool atKnownEnd = IsKnownEnd(doc, parent, sibling.dict) && SameObject(parent.getKey("/Last"), sibling.dict);
  entry.replaceKey("/Prev", sibling.dict);
  if (next.isDictionary()) {
    entry.replaceKey("/Next", next);
    next.replaceKey("/Prev", entry);
  } else {
    parent.replaceKey("/Last", entry);
  }
  if (atKnownEnd) RememberEnd(doc, parent, entry);
  sibling.dict.replaceKey("/Next", entry);
  CountEntries(doc, parent, 1);
  doc.MarkModified();
  return FromCosObj<Bookmark>(WordsOf(doc, entry));
}

Bool16 IsBookmarkValid(Bookmark bookmark) {
  Node node;
  return NodeOf(bookmark, node) ? 1 : 0;
}

Bookmark GetParentBookmark(Bookmark bookmark) {
  Node node;
  if (!NodeOf(bookmark, node) || node.root) return Bookmark{0, 0};
  return FromCosObj<Bookmark>(WordsOf(*node.doc, node.dict.getKey("/Parent")));
}

void SetBookmarkAction(Bookmark bookmark, Action action) {
  Node node = RequireNode(bookmark, "SetBookmarkAction");
  if (node.root) RaiseHostError(kErrBadArgument, "SetBookmarkAction: the outline root has no action");
  CosValue a = Resolve(AsCosObj(action));
  if (a.doc != node.doc || !a.obj.isDictionary() || !a.obj.getKey("/S").isName()) {
    RaiseHostError(kErrBadArgument, "SetBookmarkAction: the action is not valid");
  }
  node.dict.replaceKey("/A", a.obj);
  node.dict.removeKey("/Dest");
  node.doc->MarkModified();
}

void DestroyBookmark(Bookmark bookmark) {
  Node node = RequireNode(bookmark, "DestroyBookmark");
  if (node.root) RaiseHostError(kErrBadArgument, "DestroyBookmark: the outline root cannot be removed");
  Document& doc = *node.doc;
  QPDFObjectHandle entry = node.dict;
  QPDFObjectHandle parent = entry.getKey("/Parent");
  if (parent.isIndirect()) doc.outlineEnds.erase(parent.getObjGen());
  ChainPlace place = PlaceInChain(parent, entry);
  if (place.found) {
    // Its neighbours close up around it.
    if (place.prev.isDictionary()) {
      if (place.next.isDictionary()) {
        place.prev.replaceKey("/Next", place.next);
      } else {
        place.prev.removeKey("/Next");
      }
    } else if (place.next.isDictionary()) {
      parent.replaceKey("/First", place.next);
    } else {
      parent.removeKey("/First");
    }
    if (place.next.isDictionary()) {
      if (place.prev.isDictionary()) {
        place.next.replaceKey("/Prev", place.prev);
      } else {
        place.next.removeKey("/Prev");
      }
    }
    // The entry itself, and what shows of the entries below it (an open
    // entry's /Count).
    CountEntries(doc, parent, -(1 + std::max(CountOf(entry), 0LL)));
    // An entry without children has no /Count.
    if (!IsRoot(doc, parent) && !parent.getKey("/First").isDictionary()) parent.removeKey("/Count");
  }
  if (place.found || SameObject(parent.getKey("/Last"), entry)) {
    QPDFObjectHandle last = LastChild(doc, parent);
    if (last.isDictionary()) {
      parent.replaceKey("/Last", last);
    } else {
      parent.removeKey("/Last");
    }
  }
  DetachSubtree(entry);
  doc.MarkModified();
}

}  // namespace impl::PDModel

}  // namespace ombra::viewer
