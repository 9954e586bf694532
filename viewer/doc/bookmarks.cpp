// PDModel operations on the outline (bookmarks): a tree of dictionaries
// linked by /First /Last /Next /Prev /Parent, with /Count kept right.
#include <set>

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

// The last entry of the chain that readers follow: from /First along /Next
// up to an entry without a /Next, or whose /Next leads back into the chain
// (a loop). /Last is not trusted: a stale /Last names an entry inside the
// chain, and appending after it would cut off the entries that follow it.
// The null object when the parent has no /First.
QPDFObjectHandle LastChild(QPDFObjectHandle parent) {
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

// One more visible entry below `node`: the counts of its open ancestors grow.
void CountNewEntry(Document& doc, QPDFObjectHandle node) {
  std::set<QPDFObjGen> seen;
  for (int steps = 0; steps < kMaxOutlineSteps && node.isDictionary(); ++steps) {
    if (node.isIndirect() && !seen.insert(node.getObjGen()).second) return;
    QPDFObjectHandle c = node.getKey("/Count");
    const long long count = c.isInteger() ? c.getIntValue() : 0;
    if (IsRoot(doc, node)) {
      node.replaceKey("/Count", QPDFObjectHandle::newInteger((count < 0 ? -count : count) + 1));
      return;
    }
    if (count < 0) {  // closed: its hidden count grows, nothing above sees it
      node.replaceKey("/Count", QPDFObjectHandle::newInteger(count - 1));
      return;
    }
    node.replaceKey("/Count", QPDFObjectHandle::newInteger(count + 1));
    node = node.getKey("/Parent");
  }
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
  QPDFObjectHandle last = LastChild(parent.dict);
  if (last.isDictionary()) {
    // The last entry's /Next is absent, or closes a loop back to an entry
    // that stays reachable: no entry of the chain is cut off.
    last.replaceKey("/Next", entry);
    entry.replaceKey("/Prev", last);
  } else {
    parent.dict.replaceKey("/First", entry);
  }
  parent.dict.replaceKey("/Last", entry);
  if (parent.root) AttachRoot(doc, parent.dict);
  CountNewEntry(doc, parent.dict);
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
  entry.replaceKey("/Prev", sibling.dict);
  if (next.isDictionary()) {
    entry.replaceKey("/Next", next);
    next.replaceKey("/Prev", entry);
  } else {
    parent.replaceKey("/Last", entry);
  }
  sibling.dict.replaceKey("/Next", entry);
  CountNewEntry(doc, parent);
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

}  // namespace impl::PDModel

}  // namespace ombra::viewer
